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
    /// Stays out of its parent's list, and is placed by its anchor instead.
    bool floating = false;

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

    /// How far along the list the next child begins, and what each share of the spare room is worth.
    struct Progress {
        Rect inner;
        float start = 0;
        float lengthPerShare = 0;
        /// The part of their wish that the children without a set size get.
        float squeeze = 1;
    };

    static bool Lists(const Object& child);
    Progress Begin(const Rect& box) const;
    /// The rectangle of the next listed child.
    Rect Next(const Object& child, Progress& progress) const;

private:
    struct Demand;

    Demand DemandOf(const Object& child, float width) const;
    Demand TotalDemand(float width) const;
};

/// The size that an object asks of a list or a scroll view, margins left out; 0 along an axis where it has no wish.
Vec2 PreferredSizeOf(const Object& object, float width);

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
