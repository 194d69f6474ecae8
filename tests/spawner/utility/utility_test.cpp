/*
 * Exercises the static helpers of Utility in small groups: random points, terrain and collider
 * queries, time text, part lookup, spawn actions and list edits. Scenes are written as inline YAML
 * with coordinates picked so that the expected numbers can be worked out by hand. Random helpers
 * are drawn many times and checked against limits, not exact values. The time window lookup
 * depends on state filled by FindSpawnerComponents, so the order of its calls matters.
 */
#include "spawner/utility/utility.h"

#include "platform/terrain/terrain.h"
#include "spawner/actions/spawn_action_fader.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/spawned/spawnable.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

using SpawnMode = EldrithSpawnerTypes::SpawnMode;
using SpawnAxes = EldrithSpawnerTypes::SpawnAxes;

// Leaves y out, so a height difference between the points does not count toward the distance.
float Horizontal(Vec3 from, Vec3 to)
{
    return glm::length(Vec2(to.x - from.x, to.z - from.z));
}

TEST(SpawnerUtility, RandomPositionsLieOnTheirRing)
{
    TestScene scene;
    const Vec3 origin{10, 4, -3};
    for (int draw = 0; draw < 200; ++draw) {
        // Equal inner and outer radii pin the distance to 5 and leave the direction as the one
        // random part.
        const Vec3 exact = Utility::GetRandomPos(5, 5, origin);
        EXPECT_NEAR(Horizontal(origin, exact), 5, 0.001f);
        EXPECT_EQ(exact.y, origin.y);

        const float ring = Horizontal(origin, Utility::GetRandomPos(15, 75, origin));
        EXPECT_GE(ring, 15 - 0.001f);
        EXPECT_LE(ring, 75 + 0.001f);

        // All three axes expect the same XY ring: in 2D the axes argument does not turn the ring,
        // unlike in GetRandomPosInBounds below.
        for (const SpawnAxes axes : {SpawnAxes::XY, SpawnAxes::YZ, SpawnAxes::XZ}) {
            const Vec3 flat = Utility::GetRandomPos(5, 5, origin, SpawnMode::SpawnIn2D, axes);
            EXPECT_EQ(flat.z, origin.z) << "2D rings lie in the XY plane";
            EXPECT_NEAR(glm::length(Vec2(flat.x - origin.x, flat.y - origin.y)), 5, 0.001f);
        }
    }
}

TEST(SpawnerUtility, RandomPointsInABoxDrawTheTwoAxesOfTheirPlane)
{
    TestScene scene;
    // The sides cover 0 to 1, 10 to 11 and 20 to 21. They do not overlap, so a drawn coordinate
    // shows which axis it came from.
    const Bounds box = Bounds::Between({0, 10, 20}, {1, 11, 21});
    for (int draw = 0; draw < 50; ++draw) {
        // `min` is the low corner of the expected pair of axes. The 3D row passes XY yet expects x
        // and z, {0, 20}, because 3D ignores the axes.
        const struct {
            SpawnMode mode;
            SpawnAxes axes;
            Vec2 min;
        } cases[] = {
            {SpawnMode::SpawnIn3D, SpawnAxes::XY, {0, 20}},
            {SpawnMode::SpawnIn2D, SpawnAxes::XZ, {0, 20}},
            {SpawnMode::SpawnIn2D, SpawnAxes::YZ, {10, 20}},
            {SpawnMode::SpawnIn2D, SpawnAxes::XY, {0, 10}},
        };
        for (const auto& [mode, axes, min] : cases) {
            const Vec2 point = Utility::GetRandomPosInBounds(box, mode, axes);
            EXPECT_TRUE(point.x >= min.x && point.x <= min.x + 1 && point.y >= min.y && point.y <= min.y + 1)
                << static_cast<int>(mode) << ' ' << static_cast<int>(axes);
        }
    }
}

TEST(SpawnerUtility, TerrainsAreFoundAndReadUpToTheirFarEdge)
{
    TestScene scene;
    // The Sand patch is 1 wide around x = 9.5, so it covers x from 9 to 10, the last of the ten
    // weight columns.
    scene.Provide("assets/flat", R"(
type: TerrainData
size: [10, 10]
weightResolution: 10
layers: [{name: Grass}, {name: Sand, patches: [{center: [9.5, 5], size: [1, 10]}]}]
)");
    scene.Provide("assets/hill", "{type: TerrainData, size: [10, 10], heights: [[0, 8], [0, 8]]}");
    scene.Load(R"(
- {name: Flat, position: [0, 0, 0], components: {Terrain: {data: !asset assets/flat}}}
- {name: Hill, position: [20, -2, 0], components: {Terrain: {data: !asset assets/hill}}}
)");
    const Ref<Terrain> flat = scene.At<Terrain>("/Flat");
    EXPECT_EQ(Utility::TerrainContaining({5, 10, 5}), flat) << "a flat terrain is found from above";
    EXPECT_EQ(Utility::TerrainContaining({25, 5, 5}), scene.At<Terrain>("/Hill"));
    // The point just found is refused when the last argument is true.
    EXPECT_FALSE(Utility::TerrainContaining({25, 5, 5}, true));
    EXPECT_FALSE(Utility::TerrainContaining({50, 0, 5}));

    // x = 10 on a 10 wide map would be column 10, one past the last. The lookup has to stay on
    // column 9, where Sand has full weight.
    const std::vector<float> farEdge = Utility::CheckTextures(*flat, {10, 0, 10});
    ASSERT_EQ(farEdge.size(), 2u);
    EXPECT_NEAR(farEdge[1], 1, 0.001f);
    EXPECT_NEAR(Utility::CheckTextures(*flat, {0.5f, 0, 0.5f})[0], 1, 0.001f);
    // World x and z become map x and y. Ten cells over ten units make the scale 1, so the numbers
    // stay the same.
    EXPECT_TRUE(IsNear(Vec3(Utility::ConvertPosition(*flat, {5, 0, 2.5f}), 0), {5, 2.5f, 0}));

    // Heights are in world space over both terrains: Hill runs from -2 + 0 to -2 + 8 = 6, and Flat
    // at 0 lies within that.
    EXPECT_EQ(Utility::GetTerrainMinMax(), Vec2(-2, 6));
}

TEST(SpawnerUtility, SlopesAndGroundHeightsComeFromTheCollidersBelow)
{
    TestScene scene;
    // Floor is 1 thick around y = -0.5, which puts its top at 0. It ends at x = 10 and Ramp begins
    // at 90, so x = 50 has no ground.
    scene.Load(R"(
- {name: Floor, position: [0, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
- {name: Ramp, position: [100, 0, 0], rotation: [30, 0, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
)");
    EXPECT_NEAR(Utility::GetSlopeAngle({0, 0, 0}, {}), 0, 0.01f);
    EXPECT_NEAR(Utility::GetSlopeAngle({100, 0.5f, 0}, {}), 30, 0.5f);
    EXPECT_EQ(Utility::GetSlopeAngle({50, 0, 0}, {}), 0) << "nothing below";
    EXPECT_NEAR(Utility::GetAdjustedYPos(0, 3, 0), 0, 0.001f);
    // Without ground below, the height passed in comes back unchanged.
    EXPECT_EQ(Utility::GetAdjustedYPos(50, 3, 0), 3);
}

TEST(SpawnerUtility, TimesAreWrittenAsTheCultureDoes)
{
    // Hours are not padded, minutes are. The float 6.1f lies just under 6.1, so cutting its
    // 5.99999 minutes down would give 6:05 where 6:06 is expected.
    const struct {
        float time;
        const char* text;
    } cases[] = {{0, "0:00"}, {6.1f, "6:06"}, {13.5f, "13:30"}, {23.99f, "23:59"}};
    TestScene scene;
    for (const auto& [time, text] : cases)
        EXPECT_EQ(Utility::BuildTimeString(time), text);
}

TEST(SpawnerUtility, TheDatabaseSaysWhichWindowsRunAllDay)
{
    SpawnerScene scene;
    scene.LoadWorld("");
    EXPECT_FALSE(Utility::IsTimeOfDayAllDay("Anytime")) << "no spawner is known yet";
    // Until this call even "Anytime" is answered with false, so it must come before any lookup
    // whose answer matters.
    Utility::FindSpawnerComponents();
    for (const auto& [window, allDay] : {std::pair{"Anytime", true}, {"Never", false}, {"Dusk", false}})
        EXPECT_EQ(Utility::IsTimeOfDayAllDay(window), allDay) << window;
}

TEST(SpawnerUtility, APartIsFoundByNameAmongTheActiveFromTheLastBack)
{
    TestScene scene;
    scene.Load(R"(
- name: Rig
  children:
    - {name: Hand_L, children: [{name: Finger}]}
    - {name: Hand_R, active: false}
    - {name: Head}
)");
    Object& rig = *scene.At("/Rig");
    // Hand_R matches too and stands later, so a search from the back would return it if it were
    // active.
    EXPECT_EQ(Utility::GetTransform(rig, "HAND"), scene.At("/Rig/Hand_L")) << "an inactive part is passed over";
    const std::string names[] = {"HAND", "FINGER"};
    EXPECT_EQ(Utility::GetTransform(rig, names), scene.At("/Rig/Hand_L/Finger")) << "the later part comes first";
    EXPECT_EQ(Utility::GetTransform(rig, "RIG"), scene.At("/Rig"));
    EXPECT_FALSE(Utility::GetTransform(rig, "TAIL"));
}

TEST(SpawnerUtility, OnlyKnownSpawnActionsAreAdded)
{
    TestScene scene;
    const Ref<Spawnable> spawnable = scene.Add<Spawnable>();
    Object& object = spawnable->Owner();

    Utility::AddSpawnActionComponentByName("SpawnAction_Dissolver", object);
    EXPECT_EQ(scene.TakeErrors("Error: Cannot add unknown Spawn Action by the name of SpawnAction_Dissolver"), 1);
    Utility::AddSpawnActionComponentByName("", object);
    // The one component is the Spawnable itself: neither the unknown name nor the empty one added
    // anything.
    EXPECT_EQ(object.Components().size(), 1u);

    Utility::AddSpawnActionComponentByName("SpawnAction_Fader", object);
    Utility::AddSpawnActionComponentByName("SpawnAction_Fader", object);
    EXPECT_EQ(object.GetAll<SpawnAction_Fader>().size(), 1u);
    // Adding the action also links it to the Spawnable, and the repeated call adds no second
    // fader.
    EXPECT_EQ(spawnable->_spawnAction, object.Get<SpawnAction_Fader>());
}

TEST(SpawnerUtility, ListOperationsKeepTheirItems)
{
    TestScene scene;
    std::vector<int> list{1, 2, 3};
    // Moving the first item up and the last one down changes nothing, so the middle call alone
    // turns {1, 2, 3} into {1, 3, 2}.
    Utility::MoveItemUp(list, 0);
    Utility::MoveItemUp(list, 2);
    Utility::MoveItemDown(list, 2);
    EXPECT_EQ(list, (std::vector<int>{1, 3, 2}));
    // Shuffle empties the list it is given and returns the items, whose order is random and is
    // therefore sorted before the comparison.
    std::vector<int> shuffled = Utility::Shuffle(list);
    EXPECT_TRUE(list.empty());
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(Utility::IsEqual(0.5f, 0.5f));
    EXPECT_FALSE(Utility::IsEqual(0.5f, 0.50001f));
}

}  // namespace
}  // namespace Quorvath
