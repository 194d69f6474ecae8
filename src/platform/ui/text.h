#pragma once

#include <span>
#include <string>

#include "platform/ui/sprite.h"
#include "platform/ui/widget.h"

namespace Quorvath {

struct TextStyle;

/// Plain UTF-8 text, never read as markup.
class Text : public Widget {
public:
    std::string text;
    float size = 22;
    Color color = Colors::White;
    Anchor align = Anchor::Left;
    bool bold = false;
    /// Breaks lines at the box's width, and ends in an ellipsis where the box is full. Otherwise it may overflow.
    bool wrap = true;
    Color outline = Colors::Clear;
    Color shadow = Colors::Clear;

    void SetText(std::string_view value) { text = value; }

    void Draw(Painter& painter, const Rect& box) const override;
    Vec2 PreferredSize(float width) const override;

protected:
    virtual std::span<const Ref<Sprite>> Icons() const { return {}; }

private:
    TextStyle Style() const;
};

/// Text in which "<q=Name>" stands for the icon of that name.
class RichText : public Text {
public:
    std::vector<Ref<Sprite>> icons;

protected:
    std::span<const Ref<Sprite>> Icons() const override { return icons; }
};

}  // namespace Quorvath
