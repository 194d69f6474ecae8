/*
 * Bakes a mesh's parts into flat-shaded triangles. Loading checks the whole list, empties the mesh
 * and bakes the parts in order. A part is first built once in a scratch mesh, stamped into a
 * second one for its copies, and then appended to the real mesh once for each mirror image. A
 * shape is a stack of level sections, and the rings of neighbouring sections are joined by side
 * faces. Each mesh numbers its own bones, so they are matched by name whenever one mesh goes into
 * another.
 */
#include "platform/core/error.h"
#include "platform/core/lists.h"
#include "platform/render/mesh.h"

namespace Quorvath {
namespace {

// The error texts in Check spell out this limit and the next in digits, so they must change
// together.
constexpr int MostSides = 64;
constexpr float MostCopies = 10'000;

/// A level cut through a shape that fills a cube of one metre. Every shape is a stack of these.
struct Section {
    // From -0.5 at the bottom of the cube to 0.5 at its top.
    float height;
    Vec2 size;
    // Moves the section along z.
    float shift = 0;
};

/// Sections of a ball whose two halves are each `capHeight` tall, drawn apart to fill the cube.
std::vector<Section> RoundedSections(int sides, float capHeight)
{
    // Steps in a quarter circle: 8 sides give 2, and so three sections for each half.
    const int steps = std::max(sides / 4, 2);
    std::vector<Section> sections;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= steps; ++step) {
            // Counts down in the lower half and up in the upper one, so that the heights only
            // rise, as the stacking in BakeOnce needs.
            const int fromMiddle = side < 0 ? steps - step : step;
            const float angle = Pi / 2 * static_cast<float>(fromMiddle) / static_cast<float>(steps);
            // The cosine of a rounded quarter turn is not quite 0. An exact 0 lets the corners at
            // the pole fall together, and AddFace then merges them.
            const float width = fromMiddle == steps ? 0 : std::cos(angle);
            // With a cap height of 0.5 both middle sections lie at height 0 and the band between
            // them is dropped; with 0.25 they lie at -0.25 and 0.25, with a straight wall between.
            sections.push_back({side * (0.5f - capHeight + capHeight * std::sin(angle)), Vec2(width)});
        }
    }
    return sections;
}

std::vector<Section> SectionsOf(const MeshPart& part)
{
    const Section bottom{-0.5f, {1, 1}};
    switch (part.shape) {
    case PartShape::Box:
    case PartShape::Cylinder: return {bottom, {0.5f, part.taper}};
    // The top has no depth and is shifted to z = -0.5, right above the back edge of the bottom, so
    // the back stands upright.
    case PartShape::Wedge: return {bottom, {0.5f, {1, 0}, -0.5f}};
    case PartShape::Roof: return {bottom, {0.5f, {0, 1}}};
    case PartShape::Pyramid:
    case PartShape::Cone: return {bottom, {0.5f, {0, 0}}};
    case PartShape::Sphere: return RoundedSections(part.sides, 0.5f);
    case PartShape::Capsule:
        // The cube is stretched to the part's size later, so the cap is given as a fraction of the
        // height. A size of 1 by 2 by 1 gives 0.25, which becomes half a metre, the radius. A
        // squat capsule stops at 0.5, like a sphere.
        return RoundedSections(part.sides, Clamp01(std::min(part.size.x, part.size.z) / part.size.y) / 2);
    case PartShape::Quad:
    case PartShape::Disc: break;
    }
    // A single section at height 0 gets neither an underside nor sides in BakeOnce, only the face
    // on top.
    return {{0, {1, 1}}};
}

/// The corners of a section, clockwise from above.
std::vector<Vec3> RingOf(const MeshPart& part, const Section& section)
{
    constexpr std::array RoundShapes = {PartShape::Cylinder, PartShape::Cone, PartShape::Sphere, PartShape::Capsule,
                                        PartShape::Disc};
    std::vector<Vec2> outline = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    if (Contains(RoundShapes, part.shape)) {
        outline.clear();
        // Starts at +z and turns toward +x. The number of corners depends on the part alone, so
        // BakeOnce can pair the rings of two sections by index.
        for (int side = 0; side < part.sides; ++side) {
            const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(part.sides);
            outline.emplace_back(std::sin(angle), std::cos(angle));
        }
    }
    std::vector<Vec3> ring;
    ring.reserve(outline.size());
    for (const Vec2& corner : outline)
        ring.emplace_back(corner.x * section.size.x / 2, section.height, corner.y * section.size.y / 2 + section.shift);
    return ring;
}

/// "LeftArm" for "RightArm", and the other way round.
std::string OtherSide(const std::string& bone)
{
    constexpr std::string_view Left = "Left";
    constexpr std::string_view Right = "Right";
    if (bone.starts_with(Left))
        return std::string(Right).append(bone, Left.size());
    return bone.starts_with(Right) ? std::string(Left).append(bone, Right.size()) : bone;
}

void Check(const MeshPart& part)
{
    if (part.sides < 3 || part.sides > MostSides)
        throw GameError("a part has from 3 to 64 sides");
    const Vec3 repeat = part.repeat;
    // Multiplied as floats, before Bake turns the counts into integers, so that huge values are
    // refused instead of overflowing.
    if (std::min({repeat.x, repeat.y, repeat.z}) < 1 || repeat.x * repeat.y * repeat.z > MostCopies)
        throw GameError("a part repeats at least once along each axis, and at most 10000 times in all");
    // Revisions start at 0 and grow with every change, so a mesh still at 0 has not been filled
    // yet, as when a mesh names itself on its first load.
    if (part.mesh && part.mesh->Revision() == 0)
        throw GameError("the mesh contains itself");
}

}  // namespace

void Mesh::AfterLoad()
{
    // All parts are checked before anything is cleared, so a bad one throws while the old
    // triangles are still there.
    for (const MeshPart& part : parts)
        Check(part);
    Clear();
    for (const MeshPart& part : parts)
        Bake(part);
}

void Mesh::Bake(const MeshPart& part)
{
    Mesh single;
    single.BakeOnce(part);

    Mesh copies;
    // The copies keep the bone numbers of the single solid, so they need its names too, for
    // AppendNamed to look up.
    copies.boneNames_ = single.boneNames_;
    const glm::ivec3 counts(part.repeat);
    for (int copy = 0; copy < counts.x * counts.y * counts.z; ++copy) {
        // Counts along x first, then y, then z. With a repeat of 3, 2, 1, copy 4 is in cell (1, 1,
        // 0). Copy 0 sits at the part's own place, so the row is not centred on it.
        const Vec3 cell(copy % counts.x, copy / counts.x % counts.y, copy / (counts.x * counts.y));
        copies.Append(single, {part.at + cell * part.step, part.rotation, part.size}, part.color);
    }

    AppendNamed(copies, {1, 1, 1});
    if (part.mirror == Mirror::X || part.mirror == Mirror::XZ)
        AppendNamed(copies, {-1, 1, 1});
    if (part.mirror == Mirror::Z || part.mirror == Mirror::XZ)
        AppendNamed(copies, {1, 1, -1});
    if (part.mirror == Mirror::XZ)
        AppendNamed(copies, {-1, 1, -1});
}

/// Makes this mesh the part as it is before it is sized, placed and coloured.
void Mesh::BakeOnce(const MeshPart& part)
{
    if (part.mesh) {
        AppendNamed(*part.mesh, {1, 1, 1});
    } else {
        std::vector<Vec3> lower;
        for (const Section& section : SectionsOf(part)) {
            const std::vector<Vec3> upper = RingOf(part, section);
            // The underside is wound the other way round, so that it faces down.
            if (lower.empty() && section.height < 0)
                AddFace(std::vector(upper.rbegin(), upper.rend()));
            for (std::size_t side = 0; side < lower.size(); ++side) {
                const std::size_t next = (side + 1) % lower.size();
                AddFace(std::array{lower[side], lower[next], upper[next], upper[side]});
            }
            lower = upper;
        }
        // The last ring closes the top. For a tip or a ridge it has fewer than three distinct
        // corners, and AddFace drops it.
        AddFace(lower);
    }

    // Packs the two glows as if they were red and green, to get them as bytes.
    const glm::u8vec4 glows = Packed({part.glow, part.nightGlow, 0});
    const auto bone = static_cast<std::uint16_t>(BoneNumber(part.bone));
    for (MeshVertex& vertex : vertices_) {
        vertex.glow = std::max(vertex.glow, glows.x);
        vertex.nightGlow = std::max(vertex.nightGlow, glows.y);
        // Vertices of an included mesh that already follow a bone keep it; only the others take
        // the part's.
        vertex.bone = vertex.bone == 0 ? bone : vertex.bone;
    }
}

/// Corners may fall together, as they do at the tip of a cone; a face that is left without an area is dropped.
void Mesh::AddFace(std::span<const Vec3> corners)
{
    std::vector<Vec3> distinct;
    for (const Vec3& corner : corners) {
        if (!Contains(distinct, corner))
            distinct.push_back(corner);
    }
    if (distinct.size() < 3)
        return;

    const auto first = static_cast<std::uint32_t>(vertices_.size());
    const Vec3 normal = glm::normalize(glm::cross(distinct[1] - distinct[0], distinct[2] - distinct[0]));
    // Vertices are not shared between faces, since each face needs its own normal to look flat.
    for (const Vec3& corner : distinct)
        vertices_.push_back({corner, normal, glm::u8vec4(0)});
    // A fan around the first corner, which suits convex faces only. Four corners from 10 on give
    // 10, 11, 12 and 10, 12, 13.
    for (std::uint32_t corner = first + 2; corner < vertices_.size(); ++corner)
        indices_.insert(indices_.end(), {first, corner - 1, corner});
}

/// Appends a mesh, or its mirror image, and matches its bones to this one's by name.
void Mesh::AppendNamed(const Mesh& other, Vec3 flip)
{
    // Indexed by the other mesh's bone number, with this mesh's number as the value; 0 stays 0.
    std::vector<int> numbers = {0};
    for (const std::string& bone : other.boneNames_)
        numbers.push_back(BoneNumber(flip.x < 0 ? OtherSide(bone) : bone));

    // Only the vertices from here on still carry the other mesh's numbers; translating earlier
    // ones again would give them wrong bones.
    const std::size_t first = vertices_.size();
    Append(other, {.scale = flip});
    for (MeshVertex& vertex : std::span(vertices_).subspan(first))
        vertex.bone = static_cast<std::uint16_t>(At(numbers, vertex.bone));
}

}  // namespace Quorvath
