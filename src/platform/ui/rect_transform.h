#pragma once

#include "platform/ui/widget.h"

namespace Quorvath {

/// Places its object inside the parent's rectangle; an object without one fills it. The object's own local position
/// and scale apply on top, so code and animations move a rectangle as they move anything else.
class RectTransform : public Component {
public:
    Anchor anchor = Anchor::Center;
    Vec2 offset;
    /// Along an axis where this is 0 it fills the parent, or in a list takes the size that its contents ask for.
    Vec2 size;
    /// Kept clear of the parent's sides.
    Margins margin;
    /// In a list, its share of the room that is left over.
    float grow = 0;

    Rect PlaceIn(const Rect& parent) const;
};

/// Lines up the active children of its object.
class ListLayout : public Widget {
public:
    float spacing = 8;
    Margins padding;
    /// Where the children gather when they leave room.
    Anchor align = Anchor::TopLeft;

    /// 0 for x, 1 for y.
    virtual int Axis() const = 0;
    Vec2 PreferredSize(float width) const override;
};

/// Lines its children up from top to bottom.
class VerticalList : public ListLayout {
public:
    int Axis() const override { return 1; }
};

/// Lines its children up from left to right.
class HorizontalList : public ListLayout {
public:
    int Axis() const override { return 0; }
};

}  // namespace Quorvath
