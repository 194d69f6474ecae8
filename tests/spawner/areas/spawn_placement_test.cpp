/*
 * Checks how SpawnPlacement::Next turns a description of a source into a spot, for points,
 * splines, rings and boxes, and how the helper components behind them behave. A test fills one
 * Source, switches its method between calls and passes in an index that Next moves on, so the
 * caller owns the place in the sequence. Random methods are drawn repeatedly and held against
 * their bounds, while methods that go in turn are held against exact positions.
 */
#include "spawner/areas/spawn_placement.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"
#include "spawner/areas/base_spline.h"
#include "spawner/areas/flex_collider.h"
#include "spawner/areas/spawn_area_bounds.h"
#include "spawner/areas/spawner_scene.h"

namespace Quorvath {

/// A straight spline from its object 10 m along x.
class LineSpline : public BaseSpline {
public:
    float GetLength() override { return 10; }
    // Despite its name, `distance` is a fraction of the length: 0.25 gives 2.5 m along x and 1
    // gives the far end at 10 m.
    Vec3 GetWorldPosition(float distance) override { return Owner().Position() + Vec3(10 * distance, 0, 0); }
};

REFLECT(LineSpline, BASE(BaseSpline));

namespace {

using SpawningMethod = EldrithSpawnerTypes::SpawningMethod;
using SplinePositioning = EldrithSpawnerTypes::SplinePositioning;

struct PlacementScene : SpawnerScene {
    PlacementScene()
    {
        // The type must be registered before LoadWorld, because the scene text below names
        // LineSpline as a component.
        Reflect::Types<LineSpline>::Register();
        LoadWorld(R"(
- {name: A, position: [5, 0, 0], rotation: [0, 90, 0]}
- {name: B, position: [0, 0, 5]}
- {name: Line, position: [0, 2, 0], components: {LineSpline: {}}}
- name: Box
  position: [20, 0, 20]
  scale: [4, 1, 2]
  components: {MeshRenderer: {}, SpawnAreaBounds: {}}
)");
        RunFrames(1);
    }
};

TEST(SpawnerPlacement, PointsAndDistributedSplinePositionsAreTakenInTurn)
{
    PlacementScene scene;
    const SpawnArea::SpawnPoint points[] = {{scene.At("/A")}, {scene.At("/B")}};
    SpawnPlacement::Source source;
    source.method = SpawningMethod::SpawnPoints;
    source.points = points;
    int index = 0;
    // The third position is the first again: with two points the index wraps round to the start.
    const Vec3 expected[] = {{5, 0, 0}, {0, 0, 5}, {5, 0, 0}};
    for (const Vec3& position : expected) {
        const SpawnPlacement::Spot spot = SpawnPlacement::Next(source, index);
        EXPECT_TRUE(IsNear(spot.position, position));
        EXPECT_TRUE(spot.pointRotation);
    }

    source.method = SpawningMethod::Spline;
    source.splinePositioning = SplinePositioning::Distribution;
    source.spline = scene.At<LineSpline>("/Line");
    source.splinePointSeparation = 0.25f;
    // Four slots at a separation of 0.25 give the fractions 0, 0.25, 0.5 and 0.75, so the fifth
    // call starts over at 0 and the far end is not reached in this mode.
    source.splineSlots = 4;
    index = 0;
    for (const float x : {0.0f, 2.5f, 5.0f, 7.5f, 0.0f}) {
        const SpawnPlacement::Spot spot = SpawnPlacement::Next(source, index);
        EXPECT_TRUE(IsNear(spot.position, {x, 2, 0}));
        EXPECT_TRUE(IsNear(spot.centre, spot.position)) << "herds on a spline gather at the drawn point";
    }
    source.splinePositioning = SplinePositioning::End;
    EXPECT_TRUE(IsNear(SpawnPlacement::Next(source, index).position, {10, 2, 0}));
}

TEST(SpawnerPlacement, RingsAndBoxesPlaceOnTheGroundWithinTheirBounds)
{
    PlacementScene scene;
    const Ref<SpawnAreaBounds> boxes[] = {scene.At<SpawnAreaBounds>("/Box")};
    EXPECT_FALSE(scene.At<MeshRenderer>("/Box")->IsEnabled()) << "the box is hidden in play";
    SpawnPlacement::Source source;
    // The origin is 3 m up while the ground is at 0, so a ring position that merely kept the
    // origin's height would fail the check below.
    source.origin = {0, 3, 0};
    source.minimumSpawnRange = 4;
    source.spawnRadius = 6;
    source.bounds = boxes;
    int index = 0;
    for (int draw = 0; draw < 20; ++draw) {
        source.method = SpawningMethod::SpawnRadius;
        const Vec3 ring = SpawnPlacement::Next(source, index).position;
        const float distance = glm::length(Vec2(ring.x, ring.z));
        EXPECT_GE(distance, 3.999f);
        EXPECT_LE(distance, 6.001f);
        EXPECT_NEAR(ring.y, 0, 0.001f) << "on the ground";

        source.method = SpawningMethod::SpawnBounds;
        const SpawnPlacement::Spot box = SpawnPlacement::Next(source, index);
        // The height is replaced by 0, the box's own, so that only x and z are tested.
        EXPECT_TRUE(boxes[0]->bounds().Contains({box.position.x, 0, box.position.z}));
        EXPECT_TRUE(IsNear(box.centre, {20, 0, 20}));
    }

    // In 2D the box is drawn in the spawner's plane, and the third axis stays at 0.
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    spawner._spawnMode = EldrithSpawnerTypes::SpawnMode::SpawnIn2D;
    const struct {
        EldrithSpawnerTypes::SpawnAxes axes;
        int flat;
    } planes[] = {{EldrithSpawnerTypes::SpawnAxes::XY, 2},
                  {EldrithSpawnerTypes::SpawnAxes::YZ, 0},
                  {EldrithSpawnerTypes::SpawnAxes::XZ, 1}};
    source.method = SpawningMethod::SpawnBounds;
    for (const auto& [axes, flat] : planes) {
        spawner._spawnAxes = axes;
        Vec3 position = SpawnPlacement::Next(source, index).position;
        EXPECT_EQ(position[flat], 0) << flat;
        // The flat axis was just found to be 0, but the box is centred at 20 on x and z. Putting
        // the box's centre there leaves the two drawn axes as the ones that Contains decides on.
        position[flat] = boxes[0]->bounds().center[flat];
        EXPECT_TRUE(boxes[0]->bounds().Contains(position)) << flat;
    }
    spawner._spawnMode = EldrithSpawnerTypes::SpawnMode::SpawnIn3D;

    // The source never had a spline, so from here on each of the three methods lacks what it
    // places on. The answer is then the world's origin and not source.origin, which is still (0,
    // 3, 0).
    source.bounds = {};
    source.points = {};
    for (const SpawningMethod method :
         {SpawningMethod::SpawnBounds, SpawningMethod::SpawnPoints, SpawningMethod::Spline}) {
        source.method = method;
        EXPECT_TRUE(IsNear(SpawnPlacement::Next(source, index).position, {})) << "nothing to place on";
    }
}

TEST(SpawnerPlacement, TheBaseSplineAndASecondColliderAreMistakes)
{
    SpawnerScene scene;
    scene.LoadWorld("- {name: Plain, components: {BaseSpline: {}, FlexCollider: {}}}");
    scene.RunFrames(1);
    const Ref<Object> plain = scene.At("/Plain");
    EXPECT_THROW(plain->Get<BaseSpline>()->GetLength(), GameError);
    EXPECT_THROW(plain->Get<BaseSpline>()->GetWorldPosition(0.5f), GameError);

    const Ref<FlexCollider> collider = plain->Get<FlexCollider>();
    // False makes the circle for two dimensions and true asks for the sphere. The radius is set
    // only after a collider exists, and the later call for the other kind must log exactly one
    // error.
    collider->CreateCollider(false);
    collider->SetRadius(3);
    EXPECT_TRUE(plain->Get<CircleCollider2D>());
    EXPECT_FALSE(plain->Get<SphereCollider>());
    EXPECT_FLOAT_EQ(collider->Radius(), 3);
    collider->CreateCollider(true);
    EXPECT_EQ(scene.TakeErrors("Error: Cannot recreate FlexCollider of a different kind."), 1);
}

}  // namespace
}  // namespace Quorvath
