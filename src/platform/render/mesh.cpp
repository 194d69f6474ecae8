/*
 * Builds up a mesh from posed copies of other meshes and numbers its bones. Append and Translate
 * end in NoteChanged, which raises the revision and refits the bounds; Clear does its own
 * resetting.
 */
#include "platform/render/mesh.h"

#include "platform/core/error.h"
#include "platform/core/lists.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// Copies of copies multiply; past this the content is surely wrong.
constexpr std::size_t MostVertices = 1'000'000;

}  // namespace

REFLECT_ENUM(PartShape, Box, Wedge, Roof, Pyramid, Cylinder, Cone, Sphere, Capsule, Quad, Disc);
REFLECT_ENUM(Mirror, None, X, Z, XZ);
REFLECT(MeshPart,
        FIELDS(shape, mesh, at, size, rotation, color, glow, nightGlow, taper, sides, repeat, step, mirror, bone));
REFLECT(Mesh, FIELDS(parts), OPERATIONS(VertexCount, TriangleCount, LocalBounds));

glm::u8vec4 Packed(Color color)
{
    // Adding 0.5 makes the cut to whole bytes round to the nearest: 0.5 becomes 128, and 1 stays
    // 255. Unclamped values could leave the range of a byte.
    return Vec4(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a)) * 255.0f + 0.5f;
}

void Mesh::Append(const Mesh& other, const Pose& pose, Color color, int firstBone)
{
    // The loops below walk through the other mesh's vectors while this one's grow, which would
    // invalidate them if both were the same.
    if (&other == this)
        throw GameError("a mesh cannot be added to itself");
    const std::size_t first = vertices_.size();
    if (first + other.vertices_.size() > MostVertices)
        throw GameError("the mesh has too many vertices");

    // Normals take the inverse scale; multiplied through, so that a flattened axis needs no division.
    const Vec3 scale = pose.scale;
    const bool isMirrored = scale.x * scale.y * scale.z < 0;
    // A scale of (2, 1, 1) gives (1, 2, 2), which points the same way as the inverse (0.5, 1, 1).
    // A mirroring scale needs the sign turned to match its inverse.
    const Vec3 normalScale =
        Vec3(scale.y * scale.z, scale.z * scale.x, scale.x * scale.y) * (isMirrored ? -1.0f : 1.0f);
    const glm::u8vec4 paint = Packed(color);
    for (MeshVertex vertex : other.vertices_) {
        vertex.position = pose.Apply(vertex.position);
        vertex.normal = Normalized(pose.rotation * (normalScale * vertex.normal));
        // An alpha of zero marks a vertex that takes the colour of the part.
        vertex.color = vertex.color.a == 0 ? paint : vertex.color;
        vertex.bone = static_cast<std::uint16_t>(vertex.bone + firstBone);
        vertices_.push_back(vertex);
    }
    for (std::size_t corner = 0; corner < other.indices_.size(); corner += 3) {
        // Mirroring reverses the winding, so the last two corners swap to keep the triangle facing
        // outwards.
        for (const int turn : {0, isMirrored ? 2 : 1, isMirrored ? 1 : 2})
            indices_.push_back(static_cast<std::uint32_t>(first + other.indices_[corner + turn]));
    }
    NoteChanged(first);
}

void Mesh::Translate(Vec3 offset)
{
    // Only vertices with bone number 0 move; those on a named bone stay where they are.
    for (MeshVertex& vertex : vertices_)
        vertex.position += vertex.bone == 0 ? offset : Vec3();
    NoteChanged(0);
}

void Mesh::Clear()
{
    vertices_.clear();
    indices_.clear();
    boneNames_.clear();
    bounds_ = {};
    // Counts on rather than restarting, so that an emptied mesh also shows as changed.
    ++revision_;
}

void Mesh::NoteChanged(std::size_t firstNewVertex)
{
    ++revision_;
    if (vertices_.empty())
        return;
    // Starting at 0 refits from the first vertex, so the bounds can shrink; otherwise the old
    // bounds only grow by the new vertices.
    Vec3 least = firstNewVertex == 0 ? vertices_.front().position : bounds_.Min();
    Vec3 most = firstNewVertex == 0 ? least : bounds_.Max();
    for (const MeshVertex& vertex : std::span(vertices_).subspan(firstNewVertex)) {
        least = glm::min(least, vertex.position);
        most = glm::max(most, vertex.position);
    }
    bounds_ = Bounds::Between(least, most);
}

// Names are numbered from 1 in the order they are first asked for, and 0 means no bone: "arm",
// "leg", "arm" give 1, 2, 1.
int Mesh::BoneNumber(const std::string& boneName)
{
    if (boneName.empty())
        return 0;
    if (!Contains(boneNames_, boneName))
        boneNames_.push_back(boneName);
    return IndexOf(boneNames_, boneName) + 1;
}

}  // namespace Quorvath
