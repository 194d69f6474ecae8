#pragma once

#include <span>
#include <string_view>

#include "platform/ui/draw_list.h"
#include "platform/ui/sprite.h"

namespace Quorvath {

struct TextStyle {
    float size = 22;
    Color color = Colors::White;
    Anchor align = Anchor::Left;
    bool isBold = false;
    bool wraps = true;
    Color outline = Colors::Clear;
    Color shadow = Colors::Clear;
    /// What "<q=Name>" may stand for.
    std::span<const Ref<Sprite>> icons;
};

/// Cuts a text into glyphs and lines.
class TextLayout {
public:
    /// A character or an icon.
    struct Glyph {
        char32_t character = 0;
        const Sprite* icon = nullptr;
        float advance = 0;
    };

    struct Line {
        std::string_view text;
        float width = 0;
    };

    enum class Break { BetweenWords, Anywhere };

    TextLayout(const TextStyle& style, const TextMetrics& metrics) : style_(style), metrics_(metrics) {}

    float LineHeight() const { return style_.size * 1.2f; }

    /// Takes the first glyph off a text that is not empty. Control characters read as spaces.
    Glyph TakeGlyph(std::string_view& text) const;
    /// Takes off the first line, which holds at least one glyph unless it is blank.
    Line TakeLine(std::string_view& text, float width, Break rule = Break::BetweenWords) const;
    /// The size of the whole text. Lines beyond what any screen could show are not counted.
    Vec2 Measure(std::string_view text, float width) const;

private:
    const Sprite* TakeIcon(std::string_view& text) const;

    const TextStyle& style_;
    const TextMetrics& metrics_;
};

}  // namespace Quorvath
