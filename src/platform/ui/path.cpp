/*
 * Builds outlines as rings of points and turns them into coloured triangles with soft edges. Box,
 * Ellipse and Star feed Add, which keeps neighbouring points apart. Fill and Stroke both start
 * from Normals, whose corner steps let Band lay strips beside the outline. Fill also triangulates
 * the inside, with the winding telling which side that is. The triangles are appended to the
 * caller's vector, three vertices each.
 */
#include "platform/ui/path.h"

#include <span>

namespace Quorvath {
namespace {

constexpr float HalfPixel = 0.5f;

float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}

Vec2 Direction(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

Vec2 RightOf(Vec2 edge)
{
    return Normalized(Vec3(edge.y, -edge.x, 0));
}

int StepsPerQuarter(float radius)
{
    // The upper limit of 23 steps lets Box add 24 points for each of its four corners, which is
    // exactly the capacity of 96. A radius of 16 gives 4 * 1.4 = 5.6, so 6 steps.
    return std::clamp(CeilToInt(std::sqrt(std::max(radius, 0.0f)) * 1.4f), 2, Path::Capacity / 4 - 1);
}

/// 1 when the corners run anticlockwise, else -1.
float WindingOf(std::span<const Vec2> corners)
{
    // Twice the signed area, summed as a fan from the first corner. Parts of the fan that lie
    // outside a concave outline cancel out, so the sign still holds. An area of 0 counts as
    // anticlockwise.
    float area = 0;
    for (std::size_t index = 1; index + 1 < corners.size(); ++index)
        area += Cross(corners[index] - corners[0], corners[index + 1] - corners[0]);
    return area < 0 ? -1 : 1;
}

/// Whether the triangle at a corner can be cut off the polygon.
bool IsEar(std::span<const Vec2> corners, std::size_t index, float winding)
{
    const Vec2 a = corners[(index + corners.size() - 1) % corners.size()];
    const Vec2 b = corners[index];
    const Vec2 c = corners[(index + 1) % corners.size()];
    // A corner that bends inward is no ear. A straight one passes, and its flat triangle simply
    // removes it from the polygon.
    if (Cross(b - a, c - b) * winding < 0)
        return false;
    // No other corner may lie inside the triangle or on the cut from c to a. Points equal to a, b
    // or c are passed over, since they would block their own ear.
    return std::none_of(corners.begin(), corners.end(), [&](Vec2 p) {
        return p != a && p != b && p != c && Cross(b - a, p - a) * winding > 0 && Cross(c - b, p - b) * winding > 0 &&
               Cross(a - c, p - c) * winding >= 0;
    });
}

void Triangulate(std::span<Vec2> corners, float winding, Color color, std::vector<DrawList::Vertex>& vertices)
{
    for (; corners.size() >= 3; corners = corners.first(corners.size() - 1)) {
        const std::size_t count = corners.size();
        std::size_t ear = count - 1;
        // If no corner passes, the search ends at 0 and that corner is cut untested. Each round
        // thus removes one corner, and n corners give n - 2 triangles.
        while (ear > 0 && !IsEar(corners, ear, winding))
            --ear;
        for (const std::size_t corner : {ear + count - 1, ear, ear + 1})
            vertices.push_back({corners[corner % count], color});
        // Closes the gap in place, so the caller's corners are overwritten. Fill passes its own
        // inner copy for this reason.
        const std::span<Vec2> rest = corners.subspan(ear);
        std::copy(rest.begin() + 1, rest.end(), rest.begin());
    }
}

}  // namespace

Path Path::Box(const Rect& rect, float radius)
{
    // A radius over half a side would make the arcs overlap. At radius 0 the points of each arc
    // coincide and Add keeps one, which leaves plain corners.
    radius = std::max(0.0f, std::min({radius, rect.Width() / 2, rect.Height() / 2}));
    const Rect centers = rect.Inset(Vec2(radius));
    const int steps = StepsPerQuarter(radius);

    Path path;
    float start = 0;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(0, 1), Vec2(0, 0), Vec2(1, 0)}) {
        for (int step = 0; step <= steps; ++step) {
            const float turn = Pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            path.Add(centers.At(corner) + Direction(start + turn) * radius);
        }
        start += Pi / 2;
    }
    return path;
}

Path Path::Ellipse(const Rect& rect)
{
    const Vec2 radii = rect.Size() * 0.5f;
    const int steps = 4 * StepsPerQuarter(std::max(radii.x, radii.y));
    Path path;
    // Stops before the full turn, whose point would repeat the first.
    for (int step = 0; step < steps; ++step)
        path.Add(rect.Center() + Direction(2 * Pi * static_cast<float>(step) / static_cast<float>(steps)) * radii);
    return path;
}

Path Path::Star(const Rect& rect, int tips)
{
    constexpr float NotchDepth = 0.45f;
    tips = std::clamp(tips, 2, Capacity / 2);
    Path path;
    for (int corner = 0; corner < 2 * tips; ++corner) {
        // Corners alternate between tip and notch, starting with a tip at the top. Five tips give
        // ten corners 36 degrees apart.
        const Vec2 direction = Direction(Pi / 2 + Pi * static_cast<float>(corner) / static_cast<float>(tips));
        path.Add(rect.Center() + direction * rect.Size() * 0.5f * (corner % 2 == 0 ? 1 : NotchDepth));
    }
    return path;
}

void Path::Add(Vec2 point)
{
    constexpr float Apart = 0.01f;
    // The first point is checked as well, so a ring is never stored with a closing point. Without
    // this its last edge would have almost no length and no usable direction.
    const auto repeats = [&](std::size_t index) { return glm::distance(points_[index], point) < Apart; };
    if (count_ == 0 || (count_ < points_.size() && !repeats(count_ - 1) && !repeats(0)))
        points_[count_++] = point;
}

void Path::Rotate(Vec2 pivot, float degrees)
{
    const Vec2 turn = Direction(Radians(degrees));
    for (Vec2& point : std::span(points_).first(count_)) {
        const Vec2 arm = point - pivot;
        point = pivot + turn * arm.x + Vec2(-turn.y, turn.x) * arm.y;
    }
}

Path::Points Path::Normals(bool isClosed) const
{
    constexpr float SharpestCorner = 0.25f;
    Points normals;
    for (std::size_t index = 0; index < count_; ++index) {
        const Vec2 before = RightOf(points_[index] - points_[(index + count_ - 1) % count_]);
        const Vec2 after = RightOf(points_[(index + 1) % count_] - points_[index]);
        if (!isClosed && (index == 0 || index + 1 == count_))
            normals[index] = index == 0 ? after : before;
        else
            normals[index] = (before + after) / std::max(1 + glm::dot(before, after), SharpestCorner);
    }
    return normals;
}

void Path::Band(const Points& normals, bool isClosed, float from, Color fromColor, float to, Color toColor,
                std::vector<DrawList::Vertex>& vertices) const
{
    // An open outline has no edge from its last point back to the first, so it gets one strip
    // piece fewer.
    for (std::size_t index = 0; index + (isClosed ? 0 : 1) < count_; ++index) {
        const std::size_t next = (index + 1) % count_;
        const DrawList::Vertex a{points_[index] + normals[index] * from, fromColor};
        const DrawList::Vertex b{points_[next] + normals[next] * from, fromColor};
        const DrawList::Vertex c{points_[next] + normals[next] * to, toColor};
        const DrawList::Vertex d{points_[index] + normals[index] * to, toColor};
        vertices.insert(vertices.end(), {a, b, c, a, c, d});
    }
}

void Path::Fill(Color color, std::vector<DrawList::Vertex>& vertices) const
{
    if (count_ < 3)
        return;
    const float winding = WindingOf(std::span(points_).first(count_));
    // The normals point to the right of the outline, which is outside when it runs anticlockwise
    // and inside when it runs clockwise. The sign makes `outward` point out in both cases. The
    // solid part ends half a pixel inside the outline and the fade ends half a pixel outside.
    const float outward = HalfPixel * winding;
    const Points normals = Normals(true);

    Points inner;
    for (std::size_t index = 0; index < count_; ++index)
        inner[index] = points_[index] - normals[index] * outward;
    Triangulate(std::span(inner).first(count_), winding, color, vertices);
    Band(normals, true, -outward, color, outward, color.WithAlpha(0), vertices);
}

void Path::Stroke(float width, bool isClosed, Color color, std::vector<DrawList::Vertex>& vertices) const
{
    if (count_ < 2)
        return;
    const Points normals = Normals(isClosed);
    // A width of 3 gives a core of 1: solid from -1 to 1, with a one-pixel fade on either side.
    // From width 1 downward the core is 0 and the two fades alone draw the line, so it gets no
    // thinner.
    const float core = std::max(width / 2 - HalfPixel, 0.0f);
    const Color clear = color.WithAlpha(0);
    Band(normals, isClosed, -core - 1, clear, -core, color, vertices);
    Band(normals, isClosed, -core, color, core, color, vertices);
    Band(normals, isClosed, core, color, core + 1, clear, vertices);
}

}  // namespace Quorvath
