#pragma once

#include <string>

#include "platform/ui/widget.h"

namespace Quorvath {

enum class Heading { Up, Down, Left, Right };

/// A control that can hold the focus. It draws its own plate and label, beneath any children.
class Selectable : public Widget {
public:
    std::string label;
    float labelSize = 22;
    bool interactable = true;
    /// Whether the keyboard or a pad can steer the focus here. Turn it off for buttons that are on screen during play.
    bool navigable = true;
    bool focusOnEnable = false;
    /// Shows no plate until it is pointed at or focused.
    bool flat = false;
    /// Where the focus goes from here, in place of the nearest control that way.
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;

    /// Running and interactable, as is every group above it.
    bool IsUsable() const;
    bool HasFocus() const;
    /// Gives it the focus.
    void Select();

    /// Answers a direction while it has the focus; false lets the focus move on.
    virtual bool Steer(Heading /*heading*/) { return false; }

    void OnEnable() override;
    void Draw(Painter& painter, const Rect& box) const override;
    Vec2 PreferredSize(float width) const override;
    bool BlocksPointer() const override { return true; }
    bool TakesPresses() const override { return true; }

protected:
    void DrawPlate(Painter& painter, const Rect& box) const;
    void DrawLabel(Painter& painter, const Rect& box, std::string_view text, Anchor align) const;
    /// What the label leaves of the box for a track or a value.
    Rect ValueArea(const Rect& box) const;
    /// The colour, dimmed while the control is not usable.
    Color Tone(Color color) const;
};

}  // namespace Quorvath
