#pragma once

#include "platform/core/math.h"

namespace Quorvath {

/// A rectangle along the screen's axes: x runs to the right and y upward.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    Vec2 Size() const { return max - min; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return !(min.x < max.x && min.y < max.y); }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }

    /// The point at fractions of the width and the height.
    Vec2 At(Vec2 fractions) const { return min + Size() * fractions; }
    /// The part between two such points.
    Rect Part(Vec2 from, Vec2 to) const { return {At(from), At(to)}; }
    Rect Inset(Vec2 amount) const { return {min + amount, max - amount}; }
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    /// A rectangle of that size which shares the point at `fractions` with this one.
    Rect Place(Vec2 size, Vec2 fractions) const
    {
        const Vec2 corner = At(fractions) - size * fractions;
        return {corner, corner + size};
    }

    bool operator==(const Rect&) const = default;
};

/// Distances from the four sides of a rectangle. Content writes `[left, top, right, bottom]`.
struct Margins {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Where an anchor lies, as fractions of the width and the height.
inline Vec2 FractionsOf(Anchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace Quorvath
