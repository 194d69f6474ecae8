/*
 * Measures gaps between shapes, tests them for overlap and sweeps round shapes against obstacles,
 * without keeping any state. A convex shape is a core, the box given by its half sizes, grown by a
 * radius. Convex pairs are solved in the obstacle's own axes and terrain in coordinates counted
 * from its corner, and answers go back to world space before they leave. Sweeps of anything with a
 * radius rest on the gap functions, which Advance asks again after each move, while a bare point
 * is clipped or intersected directly.
 */
#include "platform/physics/geometry.h"

#include <limits>

namespace Quorvath::Geometry {
namespace {

using Triangle = TerrainData::Triangle;

constexpr float Touching = 1e-4f;
constexpr float Infinity = std::numeric_limits<float>::infinity();

Vec3 AlongAxis(int axis, float sign)
{
    Vec3 direction;
    direction[axis] = sign < 0 ? -1 : 1;
    return direction;
}

/// The point of a segment that is nearest to a box around the origin. The slope of the squared distance is linear
/// between the places where the segment crosses the planes of the faces, so its zero can be found exactly.
Vec3 NearestOnSegment(Vec3 start, Vec3 span, Vec3 half)
{
    // Half the derivative of the squared distance: below zero the segment is still closing in on
    // the box, above zero it is leaving.
    const auto slopeAt = [&](float t) {
        const Vec3 point = start + span * t;
        return glm::dot(point - glm::clamp(point, -half, half), span);
    };
    float low = 0;
    float high = 1;
    float lowSlope = slopeAt(low);
    float highSlope = slopeAt(high);
    // The squared distance is convex along the segment, so if it does not fall at the start it
    // never will. A span of zero also ends here.
    if (lowSlope >= 0)
        return start;
    if (highSlope <= 0)
        return start + span;

    for (int axis = 0; axis < 3; ++axis) {
        if (span[axis] == 0)
            continue;
        for (const float face : {-half[axis], half[axis]}) {
            const float t = (face - start[axis]) / span[axis];
            // Only a crossing inside the bracket can narrow it. It replaces the end whose slope
            // has the same sign, so the zero stays between low and high.
            if (t <= low || t >= high)
                continue;
            const float slope = slopeAt(t);
            (slope < 0 ? low : high) = t;
            (slope < 0 ? lowSlope : highSlope) = slope;
        }
    }
    // The low slope is below zero and the high one is not, so the divisor cannot be 0. Slopes of
    // -2 at 0 and 6 at 1 give t = -2 / -8 = 0.25.
    return start + span * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

// Finds the nearest points of the two cores, then takes off both radii. In the obstacle's axes its
// core is a box around the origin, so clamping a point to it gives the nearest point of the core.
Approach GapToConvex(const Shape& round, const Shape& obstacle)
{
    const Vec3 middle = obstacle.ToLocal(round.center);
    const Vec3 arm = glm::conjugate(obstacle.rotation) * (round.rotation * round.half);
    const Vec3 nearest = NearestOnSegment(middle - arm, arm * 2.0f, obstacle.half);
    const Vec3 core = glm::clamp(nearest, -obstacle.half, obstacle.half);

    float distance = Distance(core, nearest);
    Vec3 normal;
    if (distance > Touching / 2) {
        normal = (nearest - core) / distance;
    } else {
        // The segment runs through the box, and leaves by the nearest face.
        const Vec3 gaps = glm::abs(middle) - glm::abs(arm) - obstacle.half;
        // Each gap is minus the way the whole segment must shift along that axis to get clear, so
        // the greatest is the shortest way out. A sphere centred at (0.8, 0, 0) in a box of half
        // size 1 has gaps (-0.2, -1, -1), hence the x axis and -0.2.
        const int axis = LargestAxis(gaps);
        distance = gaps[axis];
        normal = AlongAxis(axis, middle[axis]);
    }
    return {distance - round.radius - obstacle.radius, obstacle.ToWorld(core + normal * obstacle.radius),
            obstacle.rotation * normal};
}

// The order of the corners decides which side is out: (0, 0, 0), (0, 0, 1), (1, 0, 0) faces up.
Vec3 NormalOf(const Triangle& triangle)
{
    return glm::normalize(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
}

// Drops the point onto the plane, and keeps that unless it falls outside an edge; then the nearest
// point on such an edge wins.
Vec3 NearestOnTriangle(Vec3 point, const Triangle& triangle)
{
    const Vec3 normal = NormalOf(triangle);
    Vec3 nearest = point - normal * glm::dot(point - triangle[0], normal);
    float least = Infinity;
    for (std::size_t corner = 0; corner < triangle.size(); ++corner) {
        const Vec3 start = triangle[corner];
        const Vec3 edge = triangle[(corner + 1) % triangle.size()] - start;
        // The height above the plane does not alter this sign, so the point need not be projected
        // first.
        if (glm::dot(glm::cross(edge, point - start), normal) >= 0)
            continue;
        const Vec3 onEdge = start + edge * Clamp01(glm::dot(point - start, edge) / SquaredLength(edge));
        if (const float squared = SquaredLength(point - onEdge); squared < least) {
            least = squared;
            nearest = onEdge;
        }
    }
    return nearest;
}

// The distance has no sign for the side, and the normal points to the centre even from behind.
// Callers therefore deal with centres under the surface before they come here.
Approach GapToTriangle(Vec3 center, float radius, const Triangle& triangle)
{
    const Vec3 nearest = NearestOnTriangle(center, triangle);
    const float distance = Distance(nearest, center);
    return {distance - radius, nearest, distance > Touching ? (center - nearest) / distance : NormalOf(triangle)};
}

/// Only the lower end of a capsule can meet the ground first. Returns its centre, from the terrain's corner.
Vec3 LowerEnd(const Shape& round, const Shape& terrain)
{
    const Vec3 arm = round.rotation * round.half;
    return round.center - terrain.center + (arm.y > 0 ? -arm : arm);
}

bool IsOver(const TerrainData& terrain, Vec3 point)
{
    // The second component of the terrain's size runs along z.
    return point.x >= 0 && point.z >= 0 && point.x <= terrain.size.x && point.z <= terrain.size.y;
}

Approach GapToTerrain(const Shape& round, const Shape& obstacle)
{
    const TerrainData& terrain = *obstacle.terrain;
    const Vec3 center = LowerEnd(round, obstacle);
    const Vec3 ground(std::clamp(center.x, 0.0f, terrain.size.x), terrain.HeightAt(center.x, center.z),
                      std::clamp(center.z, 0.0f, terrain.size.y));
    // A centre at or under the surface is measured straight down: at height 2.9 over ground at 3,
    // a radius of 0.5 gives -0.6.
    if (IsOver(terrain, center) && center.y <= ground.y)
        return {center.y - ground.y - round.radius, obstacle.center + ground, WorldUp};

    // Starts from the ground straight below, or from the border when the centre is off the
    // terrain. Triangles within one radius then replace it if they are nearer.
    Approach nearest{Distance(ground, center) - round.radius, ground, Normalized(center - ground)};
    ForEachTriangle(terrain, center - round.radius, center + round.radius, [&](const Triangle& triangle) {
        if (const Approach gap = GapToTriangle(center, round.radius, triangle); gap.distance < nearest.distance)
            nearest = gap;
    });
    nearest.point += obstacle.center;
    return nearest;
}

/// Two boxes overlap unless a face of one, or an edge of each, parts them.
bool BoxesOverlap(const Shape& first, const Shape& second)
{
    const glm::mat3 firstAxes = glm::mat3_cast(first.rotation);
    const glm::mat3 secondAxes = glm::mat3_cast(second.rotation);
    // A vector times a matrix gives its dot products with the columns, here the box's axes, so the
    // reach is the sum of both boxes' half widths along the axis.
    const auto parts = [&](Vec3 axis) {
        const float reach =
            glm::dot(glm::abs(axis * firstAxes), first.half) + glm::dot(glm::abs(axis * secondAxes), second.half);
        // The slack also covers the cross product of parallel edges, which is about zero and would
        // otherwise part overlapping boxes by rounding alone.
        return std::abs(glm::dot(second.center - first.center, axis)) > reach + Touching;
    };
    for (int one = 0; one < 3; ++one) {
        if (parts(firstAxes[one]) || parts(secondAxes[one]))
            return false;
        for (int other = 0; other < 3; ++other) {
            if (parts(glm::cross(firstAxes[one], secondAxes[other])))
                return false;
        }
    }
    return true;
}

/// Whether the ground passes through a box, judged below its centre.
bool BoxMeetsTerrain(const Shape& box, const Shape& terrain)
{
    const Vec3 center = box.center - terrain.center;
    // A box far under the ground counts as clear, just as one far above it does.
    return IsOver(*terrain.terrain, center) &&
           std::abs(center.y - terrain.terrain->HeightAt(center.x, center.z)) <= box.Box().Extents().y;
}

/// Moves up to the plane that touches a convex obstacle, again and again, so it can never step past it.
template <class GapAt>
std::optional<Approach> Advance(Vec3 direction, float distance, GapAt gapAt)
{
    constexpr int MostSteps = 32;
    constexpr float Inside = -10 * Touching;
    constexpr float Grazing = 1e-4f;

    float travelled = 0;
    for (int step = 0;; ++step) {
        const Approach gap = gapAt(direction * travelled);
        const float closing = -glm::dot(gap.normal, direction);
        // Moving along or away from the plane can never reach what lies behind it; this also keeps
        // the division below away from 0. Only the first step asks about starting inside, and an
        // overlap of up to 0.001 still counts as contact.
        if (closing < Grazing || (step == 0 && gap.distance < Inside))
            return std::nullopt;
        // When the steps run out, the place reached so far is taken as the hit, which errs on the
        // near side.
        if (gap.distance < Touching || step == MostSteps)
            return Approach{travelled, gap.point, gap.normal};
        // A gap of 0.5 closing at 0.5 per unit travelled allows a move of 1.
        travelled += gap.distance / closing;
        if (travelled > distance)
            return std::nullopt;
    }
}

std::optional<Approach> RayToBox(Vec3 origin, Vec3 direction, float distance, const Shape& box)
{
    const Vec3 start = box.ToLocal(origin);
    const Vec3 heading = glm::conjugate(box.rotation) * direction;
    // Without a lower limit, a start inside the box shows as a negative entry and is passed over;
    // a limit of 0 would report a hit at once.
    const Stretch inside = Line(start, heading).Within(-box.half, box.half, -Infinity, distance);
    if (inside.IsEmpty() || inside.enter < 0)
        return std::nullopt;

    // Setting the point on its face undoes the rounding of a long ray.
    Vec3 point = start + heading * inside.enter;
    const int axis = LargestAxis(glm::abs(point) - box.half);
    // On a box with no thickness along this axis the sign of the point is mere rounding, so the
    // normal is turned against the ray.
    const Vec3 normal = AlongAxis(axis, box.half[axis] > 0 ? point[axis] : -heading[axis]);
    point[axis] = normal[axis] * box.half[axis];
    return Approach{inside.enter, box.ToWorld(point), box.rotation * normal};
}

std::optional<Approach> SweepTriangle(Vec3 center, float radius, Vec3 direction, float distance,
                                      const Triangle& triangle)
{
    const Vec3 normal = NormalOf(triangle);
    const float height = glm::dot(center - triangle[0], normal);
    const float closing = -glm::dot(direction, normal);
    // Triangles stop only what comes from their front.
    if (height < -Touching)
        return std::nullopt;
    if (radius > 0)
        return Advance(direction, distance, [&](Vec3 way) { return GapToTriangle(center + way, radius, triangle); });

    // Compared as a product, since closing is not known to be above 0 until the first test has
    // passed.
    if (closing <= 0 || height > distance * closing)
        return std::nullopt;
    constexpr float Seam = 10 * Touching;
    const float travelled = std::max(height, 0.0f) / closing;
    const Vec3 inPlane = center + direction * travelled;
    const Vec3 point = NearestOnTriangle(inPlane, triangle);
    // A ray that meets the plane just outside the edge still hits, so rounding cannot let it slip
    // between two neighbouring triangles.
    if (Distance(point, inPlane) > Seam)
        return std::nullopt;
    return Approach{travelled, point, normal};
}

/// Goes over the terrain a square's length at a time, and stops at the first leg that holds a hit.
std::optional<Approach> SweepTerrain(const Shape& round, Vec3 direction, float distance, const Shape& obstacle)
{
    const TerrainData& terrain = *obstacle.terrain;
    const Vec3 center = LowerEnd(round, obstacle);
    const float reach = round.radius + 10 * Touching;
    const Bounds bounds = terrain.LocalBounds();
    // Clipping to the grown bounds keeps the number of legs in proportion to the terrain, however
    // long the sweep is.
    const Stretch over = Line(center, direction).Within(bounds.Min() - reach, bounds.Max() + reach, 0, distance);
    if (over.IsEmpty())
        return std::nullopt;

    const float length = over.leave - over.enter;
    // Counts only the level part of the way: 25 units at a level share of 0.8 over squares of 10
    // make 2 legs, and a sweep straight down makes 1.
    const int legs = std::max(CeilToInt(length * Length(Flat(direction)) / terrain.SquareSize().x), 1);
    const auto endOf = [&](int leg) {
        return over.enter + length * static_cast<float>(leg) / static_cast<float>(legs);
    };
    std::optional<Approach> first;
    // Triangles are tested over the whole way, so a hit may lie beyond the leg that found it.
    // Later legs are searched until they begin past that hit.
    for (int leg = 0; leg < legs && !(first && first->distance <= endOf(leg)); ++leg) {
        const Vec3 from = center + direction * endOf(leg);
        const Vec3 to = center + direction * endOf(leg + 1);
        ForEachTriangle(terrain, glm::min(from, to) - reach, glm::max(from, to) + reach, [&](const Triangle& triangle) {
            // The best hit so far becomes the limit, so a later one is never farther. Distances
            // count from the original centre, not from the leg.
            if (const auto hit =
                    SweepTriangle(center, round.radius, direction, first ? first->distance : distance, triangle))
                first = hit;
        });
    }
    if (first)
        first->point += obstacle.center;
    return first;
}

}  // namespace

Line::Line(Vec3 origin, Vec3 direction) : origin_(origin)
{
    // Finite, so that a line in the plane of a face gives no NaN.
    constexpr float Parallel = 1e-20f;
    for (int axis = 0; axis < 3; ++axis)
        inverse_[axis] = 1 / (std::abs(direction[axis]) < Parallel ? Parallel : direction[axis]);
}

Approach GapBetween(const Shape& round, const Shape& obstacle)
{
    return obstacle.terrain ? GapToTerrain(round, obstacle) : GapToConvex(round, obstacle);
}

bool Overlap(const Shape& first, const Shape& second)
{
    // The gap functions need the round shape first, so the pair is swapped when only the second is
    // round.
    if (first.IsRound())
        return GapBetween(first, second).distance <= 0;
    if (second.IsRound())
        return GapBetween(second, first).distance <= 0;
    // No shape is round from here on; two terrains never overlap.
    if (first.terrain)
        return !second.terrain && BoxMeetsTerrain(second, first);
    return second.terrain ? BoxMeetsTerrain(first, second) : BoxesOverlap(first, second);
}

std::optional<Approach> Sweep(const Shape& round, Vec3 direction, float distance, const Shape& obstacle)
{
    if (obstacle.terrain)
        return SweepTerrain(round, direction, distance, obstacle);
    if (round.radius == 0 && obstacle.radius == 0)
        return RayToBox(round.center, direction, distance, obstacle);

    Shape moved = round;
    return Advance(direction, distance, [&](Vec3 way) {
        moved.center = round.center + way;
        return GapToConvex(moved, obstacle);
    });
}

}  // namespace Quorvath::Geometry
