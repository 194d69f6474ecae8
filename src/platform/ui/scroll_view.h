#pragma once

#include "platform/ui/selectable.h"

namespace Quorvath {

/// An upright bar whose value runs from 0 at the bottom to 1 at the top.
class ScrollBar : public Selectable {
public:
    ScrollBar() { navigable = false; }

    /// The thumb's share of the track. A scroll view keeps it up to date.
    float size = 0.2f;
    Callbacks<float> onValueChanged;

    float Value() const { return Clamp01(value_); }
    /// Keeps the value within 0 to 1, and notifies only when it changes.
    void SetValue(float value);

    bool Steer(Heading heading) override;
    void Draw(Painter& painter, const Rect& box) const override;
    Vec2 PreferredSize(float width) const override;
    bool KeepsDrags() const override { return true; }
    void OnPointerDown(const Pointer& pointer) override;
    void OnPointerDrag(const Pointer& pointer) override;

private:
    friend Reflection<ScrollBar>;

    Rect Thumb(const Rect& box) const;

    float value_ = 1;
    /// How far above the thumb's lower end it is held.
    float grip_ = 0;
};

/// A window onto a child that is taller than itself. The wheel, a drag, its bar and the focus scroll it.
class ScrollView : public Widget {
public:
    /// The child that scrolls; the first one when this is empty.
    Ref<Object> content;
    /// Holds the position when it is set. Without one the view draws a thin marker of its own.
    Ref<ScrollBar> scrollBar;

    /// From 0 at the bottom to 1 at the top.
    float Position() const { return scrollBar ? scrollBar->Value() : position_; }
    void SetPosition(float position);
    /// Moves the view up its content by that many units.
    void ScrollBy(float distance);

    bool Scrolls(const Object& child) const;
    /// For layout: takes note of the content's height, and returns where the content lies now.
    Rect PlaceContent(const Rect& box, float height);
    float ContentWidth(const Rect& box) const;

    void Draw(Painter& painter, const Rect& box) const override;
    bool BlocksPointer() const override { return true; }
    bool TakesPresses() const override { return true; }
    bool KeepsDrags() const override { return true; }
    bool OnWheel(float notches) override;
    void OnPointerDrag(const Pointer& pointer) override { ScrollBy(-pointer.delta.y); }

private:
    float position_ = 1;
    /// The height of the content that does not fit.
    float overflow_ = 0;
};

}  // namespace Quorvath
