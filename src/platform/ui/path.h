#pragma once

#include <array>
#include <vector>

#include "platform/ui/draw_list.h"

namespace Quorvath {

/// An outline in pixels, and the triangles that fill or trace it. Their edges fade over one pixel.
class Path {
public:
    static constexpr int Capacity = 96;

    static Path Box(const Rect& rect, float radius);
    static Path Ellipse(const Rect& rect);
    static Path Star(const Rect& rect, int tips);

    /// Passes over a point that repeats the last one or finds no room.
    void Add(Vec2 point);
    /// Anticlockwise.
    void Rotate(Vec2 pivot, float degrees);

    /// The outline may be concave but must not cross itself.
    void Fill(Color color, std::vector<DrawList::Vertex>& vertices) const;
    void Stroke(float width, bool isClosed, Color color, std::vector<DrawList::Vertex>& vertices) const;

private:
    using Points = std::array<Vec2, Capacity>;

    /// At each corner, the step that moves both of its edges one pixel to their right.
    Points Normals(bool isClosed) const;
    /// A strip between two distances to the right of the outline.
    void Band(const Points& normals, bool isClosed, float from, Color fromColor, float to, Color toColor,
              std::vector<DrawList::Vertex>& vertices) const;

    Points points_;
    std::size_t count_ = 0;
};

}  // namespace Quorvath
