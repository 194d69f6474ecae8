#pragma once

#include <optional>

#include "platform/physics/shape.h"
#include "platform/terrain/terrain_data.h"

// Exact answers about pairs of shapes. Bullet's own casts iterate to about a centimetre and round off the edges of
// boxes, which is too coarse for placing things on the ground and for walking along walls.
namespace Quorvath::Geometry {

/// Where a round shape comes nearest to an obstacle, or meets it on its way.
struct Approach {
    /// The gap, negative when they overlap; or the way travelled.
    float distance = 0;
    /// On the obstacle.
    Vec3 point;
    /// Out of the obstacle.
    Vec3 normal;
};

/// `round` is a sphere or a capsule. Far above a terrain, the gap is an estimate.
Approach GapBetween(const Shape& round, const Shape& obstacle);

bool Overlap(const Shape& first, const Shape& second);

/// Moves a point, sphere or capsule along a unit direction. An obstacle that it starts in does not stop it.
std::optional<Approach> Sweep(const Shape& round, Vec3 direction, float distance, const Shape& obstacle);

/// The index of the greatest of the three; y when they are equal.
inline int LargestAxis(Vec3 vector)
{
    return vector.x > vector.y && vector.x > vector.z ? 0 : vector.z > vector.y ? 2 : 1;
}

/// The stretch of a line that lies within a box along the axes.
struct Stretch {
    float enter;
    float leave;

    bool IsEmpty() const { return enter > leave; }
};

/// A line, prepared for clipping against many boxes.
class Line {
public:
    Line(Vec3 origin, Vec3 direction);

    Stretch Within(Vec3 min, Vec3 max, float from, float to) const
    {
        const Vec3 toMin = (min - origin_) * inverse_;
        const Vec3 toMax = (max - origin_) * inverse_;
        const Vec3 near = glm::min(toMin, toMax);
        const Vec3 far = glm::max(toMin, toMax);
        return {std::max({from, near.x, near.y, near.z}), std::min({to, far.x, far.y, far.z})};
    }

private:
    Vec3 origin_;
    Vec3 inverse_;
};

/// Visits the triangles of a terrain that lie below or above a box in the terrain's own coordinates.
template <class Visit>
void ForEachTriangle(const TerrainData& terrain, Vec3 min, Vec3 max, Visit visit)
{
    const Vec2 square = terrain.SquareSize();
    const int lastColumn = std::min(FloorToInt(max.x / square.x), terrain.Columns() - 1);
    const int lastRow = std::min(FloorToInt(max.z / square.y), terrain.Rows() - 1);
    for (int row = std::max(CeilToInt(min.z / square.y), 1) - 1; row <= lastRow; ++row) {
        for (int column = std::max(CeilToInt(min.x / square.x), 1) - 1; column <= lastColumn; ++column) {
            for (const TerrainData::Triangle& triangle : terrain.Triangles(column, row))
                visit(triangle);
        }
    }
}

}  // namespace Quorvath::Geometry
