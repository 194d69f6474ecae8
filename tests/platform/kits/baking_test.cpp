/*
 * Merges the meshes of several objects into skinned ones and checks that the parts still follow
 * their old objects. MeshBaker does it for a list of objects, SkinnedMeshCombiner for the children
 * below it, and MovePivot shifts an origin without moving what is seen. Results are judged by
 * triangle counts and world bounds, which are easy to work out for boxes. Meshes made at run time
 * must also disappear with their scene.
 */
#include "platform/kits/baking/merging.h"
#include "platform/kits/baking/mesh_baker.h"
#include "platform/kits/baking/skinned_mesh_combiner.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// Six faces of two triangles each.
constexpr int BoxTriangles = 12;

/// The box around what a skinned renderer shows, in the world.
Bounds Shown(SkinnedMeshRenderer& renderer)
{
    // The bounds have to be fitted again after a bone has moved, before they are read.
    renderer.FitBounds();
    return renderer.WorldBounds();
}

TEST(MeshBaker, MergesAVehicleIntoOneMeshWhosePartsStillMove)
{
    TestScene scene;
    scene.Provide("box", "{type: Mesh, parts: [{}]}");
    scene.Load(R"(
- {name: Baker, components: {MeshBaker: {parentSceneObject: /Car, textureBakeResults: {material: {name: Paint}}}}}
- name: Car
  position: [10, 0, 0]
  children:
    - {name: Body, scale: [2, 1, 4], components: {MeshRenderer: {mesh: !asset box, color: [1, 0, 0]}}}
    - {name: Wheel, position: [0, -1, 0], components: {MeshRenderer: {mesh: !asset box}}}
)");
    const auto baker = scene.At<MeshBaker>("/Baker");
    const Ref<Object> wheel = scene.At("/Car/Wheel");
    // The wheel is given twice but must be merged once, which the count of two boxes below proves.
    baker->AddObjects({scene.At("/Car/Body"), wheel, wheel});
    baker->Apply();

    const auto merged = scene.At("/Car")->FindChild(baker->ResultPath())->Get<SkinnedMeshRenderer>();
    EXPECT_EQ(merged->mesh->TriangleCount(), 2 * BoxTriangles);
    // The renderer's colour moves into the vertices, since the merged parts share one material.
    EXPECT_EQ(merged->mesh->Vertices().front().color, Packed(Colors::Red));
    EXPECT_EQ(merged->Look()->name, "Paint");
    // The source is switched off, or the wheel would be drawn twice.
    EXPECT_FALSE(wheel->Get<Renderer>()->IsEnabled());
    // The car stands at x = 10 and the body is 2 wide and 4 long, giving 9 and -2. The wheel's
    // centre at -1 less half its height gives -1.5.
    EXPECT_TRUE(IsNear(merged->WorldBounds().Min(), {9, -1.5f, -2}));

    MovePivot(merged->Owner(), {0, 7, 0});
    EXPECT_TRUE(IsNear(merged->WorldBounds().Min(), {9, -1.5f, -2}));
    // The old object now serves as a bone: lowering it to -3 brings the lowest point to -3.5.
    wheel->SetLocalPosition({0, -3, 0});
    EXPECT_TRUE(IsNear(Shown(*merged).Min(), {9, -3.5f, -2}));

    // This reference does not keep the mesh alive, and turns false once the mesh is destroyed.
    const Ref<Mesh> mesh = merged->mesh;
    scene.Load("[]");
    scene.RunFrames(1);
    EXPECT_FALSE(mesh);
}

TEST(PivotTool, LeavesTheMeshItsOtherUsersAndTheChildrenInPlace)
{
    TestScene scene;
    scene.Provide("box", "{type: Mesh, parts: [{}]}");
    scene.Load(R"(
- {name: Door, rotation: [0, 90, 0], scale: [2, 2, 2], components: {MeshRenderer: {mesh: !asset box}}, children: [{name: Knob}]}
- {name: Twin, components: {MeshRenderer: {mesh: !asset box}}}
)");
    // The door is turned and scaled, so the world offset has to be converted to its own space. Its
    // mesh is shared with Twin, whose box must not shift.
    MovePivot(*scene.At("/Door"), {1, 0, 3});
    EXPECT_TRUE(IsNear(scene.At("/Door")->Position(), {1, 0, 3}));
    EXPECT_TRUE(IsNear(scene.At("/Door/Knob")->Position(), {}));
    for (const char* path : {"/Door", "/Twin"})
        EXPECT_TRUE(IsNear(scene.At<Renderer>(path)->WorldBounds().center, {})) << path;
}

TEST(SkinnedMeshCombiner, MakesOneMeshForEachMaterialAndKeepsTheBones)
{
    TestScene scene;
    scene.Provide("grey", "{type: Material}");
    scene.Provide("bird", "{name: Bird, components: {SkinnedMeshRenderer: {mesh: {parts: [{}, {bone: Wing}]}}}, "
                          "children: [{name: Wing}]}");
    scene.Load(R"(
- name: Flock
  components: {SkinnedMeshCombiner: {mergeMethod: OneMeshPerMaterial, mergeName: Pigeons}}
  children:
    - {template: bird, name: A}
    - {template: bird, name: B, components: {SkinnedMeshRenderer: {materials: [!asset grey]}}}
    - {template: bird, name: C}
)");
    const auto combiner = scene.At<SkinnedMeshCombiner>("/Flock");
    // Each bird brings its own root bone, which is refused until it is expressly allowed.
    EXPECT_THROW(combiner->Combine(), GameError);
    combiner->allowDifferentRootBones = true;
    combiner->Combine();

    ASSERT_EQ(combiner->results.size(), 2U);
    const auto plain = scene.At<SkinnedMeshRenderer>("/Flock/Pigeons");
    // A and C share the default material, at two boxes each; B's grey makes up the second result.
    EXPECT_EQ(plain->mesh->TriangleCount(), 4 * BoxTriangles);
    // The wing's box reaches half a unit above its bone, hence 9.5.
    scene.At("/Flock/C/Wing")->SetPosition({0, 9, 0});
    EXPECT_NEAR(Shown(*plain).Max().y, 9.5f, 0.001f);
}

TEST(SkinnedMeshCombiner, TheMeshesItMadeGoWithTheSceneThoughTheyWereNeverSwitchedOn)
{
    TestScene scene;
    scene.Provide("bird", "{components: {SkinnedMeshRenderer: {mesh: {parts: [{}]}}}}");
    // Too far off to be shown, as a flock is when its merge falls due.
    scene.Load("[{name: Flock, active: false, components: {SkinnedMeshCombiner: {}}, children: [{template: bird}]}]");
    const auto combiner = scene.At<SkinnedMeshCombiner>("/Flock");
    // The flock is inactive throughout, so the cleanup cannot depend on its ever having been
    // switched on.
    combiner->Combine();
    ASSERT_EQ(combiner->results.size(), 1U);
    const Ref<Mesh> mesh = combiner->results.front()->mesh;
    EXPECT_EQ(mesh->TriangleCount(), BoxTriangles);

    scene.Load("[]");
    scene.RunFrames(1);
    EXPECT_FALSE(mesh);
}

}  // namespace
}  // namespace Quorvath
