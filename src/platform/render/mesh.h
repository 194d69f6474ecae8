#pragma once

#include <cstdint>
#include <glm/ext/vector_uint4_sized.hpp>
#include <span>
#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Quorvath {

class Mesh;

/// Each fills the part's box, and the round ones stand along y.
enum class PartShape {
    Box,
    /// A ramp that rises toward -z.
    Wedge,
    /// A gabled roof whose ridge runs along z.
    Roof,
    Pyramid,
    Cylinder,
    Cone,
    Sphere,
    Capsule,
    /// Flat, and seen only from above.
    Quad,
    Disc,
};

enum class Mirror { None, X, Z, XZ };

/// One simple solid of a mesh, or another mesh as a whole, and its copies.
struct MeshPart {
    PartShape shape = PartShape::Box;
    /// Takes the place of the shape.
    Ref<Mesh> mesh;
    /// The centre.
    Vec3 at;
    Vec3 size{1, 1, 1};
    Quat rotation;
    /// Left clear, the part takes the colour of whatever includes or draws the mesh.
    Color color;
    /// How much it shines by itself, from 0 to 1: always, and after dark.
    float glow = 0;
    float nightGlow = 0;
    /// The width and depth of the top of a box or cylinder, as fractions of the bottom's.
    Vec2 taper{1, 1};
    /// Of a round shape.
    int sides = 8;
    /// Copies along x, y and z, `step` apart.
    Vec3 repeat{1, 1, 1};
    Vec3 step;
    /// Adds mirror images across the mesh's origin.
    Mirror mirror = Mirror::None;
    /// The name of the object that the part follows in a SkinnedMeshRenderer, and in whose space it is given.
    std::string bone;
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    /// An alpha of 0 stands for the renderer's colour.
    glm::u8vec4 color;
    std::uint8_t glow = 0;
    std::uint8_t nightGlow = 0;
    /// 0 is the renderer's own object; its bones count from 1.
    std::uint16_t bone = 0;
};

/// Flat-shaded, coloured triangles, baked from a list of parts or put together from other meshes.
class Mesh : public Asset {
public:
    std::vector<MeshPart> parts;

    /// Bakes the parts.
    void AfterLoad();

    const std::vector<MeshVertex>& Vertices() const { return vertices_; }
    /// Three for each triangle, clockwise when seen from outside.
    const std::vector<std::uint32_t>& Indices() const { return indices_; }
    /// The bones that the parts name, in the order of their numbers.
    const std::vector<std::string>& BoneNames() const { return boneNames_; }
    int VertexCount() const { return static_cast<int>(vertices_.size()); }
    int TriangleCount() const { return static_cast<int>(indices_.size() / 3); }
    /// Around the vertices as they are stored, whatever their bones.
    const Bounds& LocalBounds() const { return bounds_; }
    /// Grows with every change.
    std::uint32_t Revision() const { return revision_; }

    /// Adds another mesh's triangles, moved by `pose`. Those without a colour take `color`, unless that is clear. A
    /// vertex of bone n goes to the bone `firstBone + n`.
    void Append(const Mesh& other, const Pose& pose = {}, Color color = {}, int firstBone = 0);
    /// Moves every vertex of bone 0.
    void Translate(Vec3 offset);
    void Clear();

private:
    void Bake(const MeshPart& part);
    void BakeOnce(const MeshPart& part);
    void AddFace(std::span<const Vec3> corners);
    void AppendNamed(const Mesh& other, Vec3 flip);
    void NoteChanged(std::size_t firstNewVertex);
    int BoneNumber(const std::string& boneName);

    std::vector<MeshVertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<std::string> boneNames_;
    Bounds bounds_;
    std::uint32_t revision_ = 0;
};

/// A colour as a vertex stores it.
glm::u8vec4 Packed(Color color);

}  // namespace Quorvath
