/*
 * Bakes meshes from short part descriptions through the asset loader and checks them by measurable
 * results: enclosed volume, bounds, triangle count, vertex colours and bones. Volume serves as the
 * test of closed, outward-facing surfaces, so no vertex list has to be spelled out. Each test
 * bakes into its own scene, and an included mesh is baked before the one that refers to it.
 */
#include "platform/render/mesh.h"

#include "platform/content/library.h"
#include "platform/render/renderer.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

Ref<Mesh> Bake(TestScene& scene, const std::string& path, std::string_view parts)
{
    scene.Provide(path, fmt::format("{{type: Mesh, parts: [{}]}}", parts));
    return LoadAsset<Mesh>(path);
}

/// Positive only when the surface is closed and faces outward. Also checks each normal against its triangle.
float Volume(const Mesh& mesh)
{
    float volume = 0;
    for (int first = 0; first < Count(mesh.Indices()); first += 3) {
        const auto corner = [&](int turn) { return At(mesh.Vertices(), At(mesh.Indices(), first + turn)); };
        const Vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
        EXPECT_TRUE(IsNear(corner(0).normal, glm::normalize(area), 0.01f));
        // The cross product is twice the triangle's area, so this adds the signed volume of the
        // tetrahedron between the triangle and the origin. Parts facing away from the origin add
        // and the others subtract, which leaves the enclosed volume.
        volume += glm::dot(area, corner(0).position) / 6;
    }
    return volume;
}

TEST(Mesh, ShapesFillTheirBoxAndFaceOutward)
{
    // Volumes are for a 2 x 6 x 2 box. The sphere becomes an ellipsoid of 4/3 * Pi * 1 * 3 * 1,
    // and the capsule is a cylinder of length 4 plus a sphere of radius 1: 4 * Pi + 4/3 * Pi.
    const struct {
        const char* shape;
        float volume;
    } cases[] = {
        {"Box", 24},          {"Wedge", 12},    {"Roof", 12},       {"Pyramid", 8},
        {"Cylinder", 6 * Pi}, {"Cone", 2 * Pi}, {"Sphere", 4 * Pi}, {"Capsule", 16 * Pi / 3},
    };
    TestScene scene;
    for (const auto& [shape, volume] : cases) {
        SCOPED_TRACE(shape);
        const auto mesh = Bake(
            scene, shape, fmt::format("{{shape: {}, size: [2, 6, 2], at: [5, 0, 0], sides: 64, mirror: X}}", shape));
        // The mirrored copy doubles the volume. Had mirroring left its triangles inside out, the
        // two halves would cancel instead.
        EXPECT_NEAR(Volume(*mesh), 2 * volume, 0.02f * volume);
        EXPECT_TRUE(IsNear(mesh->LocalBounds().size, {12, 6, 2}));
    }
}

TEST(Mesh, IncludedMeshesRepeatAndTakeTheColourTheyLack)
{
    TestScene scene;
    Bake(scene, "window", "{shape: Quad}, {shape: Quad, color: '#0000ff'}");
    const auto wall =
        Bake(scene, "wall", "{mesh: !asset window, color: '#ff0000', repeat: [3, 1, 2], step: [2, 0, 4]}");
    // Two quads make 4 triangles, and 3 * 1 * 2 copies make 24. The last copy is shifted by (4, 0,
    // 4), and half a quad more gives 4.5.
    EXPECT_EQ(wall->TriangleCount(), 24);
    EXPECT_TRUE(IsNear(wall->LocalBounds().Max(), {4.5f, 0, 4.5f}));
    EXPECT_EQ(wall->Vertices().front().color, Packed(Colors::Red));
    EXPECT_EQ(wall->Vertices().back().color, Packed(Colors::Blue));
}

TEST(Mesh, SenselessPartsStopTheLoad)
{
    TestScene scene;
    // A mesh that includes itself must end in an error rather than in endless loading.
    EXPECT_THROW(Bake(scene, "self", "{}, {mesh: !asset self}"), Content::Error);
    EXPECT_THROW(Bake(scene, "sides", "{shape: Cone, sides: 2}"), Content::Error);
    EXPECT_THROW(Bake(scene, "many", "{repeat: [1000, 1000, 1000]}"), Content::Error);
}

TEST(SkinnedMesh, MirroredPartsFollowTheBonesOfTheOtherSide)
{
    TestScene scene;
    scene.Load(R"(
- name: Figure
  components:
    SkinnedMeshRenderer: {mesh: {parts: [{bone: LeftArm, mirror: X}]}}
  children:
    - name: Body
      children: [{name: RightArm, position: [3, 0, 0]}, {name: LeftArm, position: [-1, 0, 0]}]
)");
    const auto renderer = scene.At<SkinnedMeshRenderer>("/Figure");
    EXPECT_EQ(renderer->Bone(2)->Name(), "RightArm");
    renderer->FitBounds();
    // The bounds join a unit box around LeftArm at x = -1 with its mirrored copy around RightArm
    // at x = 3, hence -1.5 to 3.5. Had the copy stayed with LeftArm, the box would end far short
    // of that.
    EXPECT_TRUE(IsNear(renderer->WorldBounds().Min(), {-1.5f, -0.5f, -0.5f}));
    EXPECT_TRUE(IsNear(renderer->WorldBounds().Max(), {3.5f, 0.5f, 0.5f}));
}

}  // namespace
}  // namespace Quorvath
