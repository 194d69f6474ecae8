/*
 * Builds walkable ground from colliders and terrain, then asks it for nearest points and paths and
 * sends agents over it. Town is the shared setting; its tests depend on the exact sizes and places
 * of its objects. Agents move as frames run, so a test sets a destination, lets time pass and
 * compares positions. Expected values near edges keep about 0.7 m from them, the margin that the
 * mesh leaves.
 */
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_surface.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

class Town : public testing::Test {
protected:
    Town()
    {
        scene.Provide("assets/slope", "{type: TerrainData, size: [40, 40], heights: [[0, 8], [0, 8]]}");
        // The ground reaches 50 m each way with its top at y = 0. The slope begins at x = 50 and
        // climbs 8 m over 40, so it is 4 m high at x = 70. The island begins at x = -55, leaving a
        // 5 m gap that the jump, from x = -49 to -56, bridges once a test activates it.
        scene.Load(R"(
- {name: Navigation, components: {NavSurface: {}}}
- {name: Ground, position: [0, -0.5, 0], components: {BoxCollider: {size: [100, 1, 100]}}}
- {name: House, position: [0, 5, 0], components: {BoxCollider: {size: [10, 10, 10]}}}
- {name: Fence, position: [0, 1, 30], components: {BoxCollider: {size: [70, 2, 0.02]}}}
- {name: Pond, position: [-30, 0, -30], layer: Water, components: {BoxCollider: {size: [10, 0.2, 10]}}}
- {name: Crate, position: [20, 1, 20], components: {BoxCollider: {size: [4, 2, 4]}, RigidBody: {isKinematic: true}}}
- {name: Slope, position: [50, 0, -20], components: {Terrain: {data: !asset assets/slope}, TerrainCollider: {}}}
- {name: Island, position: [-65, -0.5, 0], components: {BoxCollider: {size: [20, 1, 20]}}}
- name: Jump
  active: false
  position: [-49, 0, 0]
  components: {OffMeshLink: {end: Landing}}
  children: [{name: Landing, position: [-7, 0, 0]}]
)");
    }

    Ref<NavAgent> AgentAt(Vec3 position)
    {
        const auto agent = scene.Add<NavAgent>();
        agent->Owner().SetPosition(position);
        return agent;
    }

    TestScene scene;
};

TEST_F(Town, NearestPointLiesOnOpenGround)
{
    // The crate belongs to a moving body and leaves no hole: from 1.5 m up the ground under it is
    // within a reach of 2, from 2.5 m it is not. The house does cut one, so 4.5 leads to its wall
    // at 5 plus 0.7 m. Its roof can be walked on, water cannot. From -500 the nearest point is the
    // island's edge, -75 plus 0.7. A point that is not a number finds nothing.
    const struct {
        Vec3 point;
        float reach;
        std::optional<Vec3> nearest;
    } cases[] = {
        {{20, 1.5f, 20}, 2, Vec3(20, 0, 20)},
        {{20, 2.5f, 20}, 2, {}},
        {{0, 0, 0}, 2, {}},
        {{4.5f, 0, 0}, 2, Vec3(5.7f, 0, 0)},
        {{0, 11, 0}, 2, Vec3(0, 10, 0)},
        {{-30, 0, -30}, 2, {}},
        {{70, 4, 0}, 2, Vec3(70, 4, 0)},
        {{-500, 0, 0}, 1000, Vec3(-74.3f, 0, 0)},
        {{std::nanf(""), 0, 0}, 1000, {}},
    };
    for (const auto& [point, reach, nearest] : cases) {
        const std::optional<Vec3> found = Navigation::NearestPoint(point, reach);
        // An assertion, since both optionals are read below once one of them is known to be
        // filled.
        ASSERT_EQ(found.has_value(), nearest.has_value()) << point.x << ", " << point.y;
        if (found) {
            EXPECT_TRUE(IsNear(*found, *nearest, 0.25f));
            EXPECT_NEAR(found->y, nearest->y, 0.06f);
        }
    }
    scene.At("/Navigation")->SetActive(false);
    EXPECT_FALSE(Navigation::NearestPoint({20, 0, 20}, 2));
}

TEST_F(Town, PathsGoAroundOrAsNearAsTheyCan)
{
    NavPath path;
    // The fence is just 0.02 m thick but must still block. Its end is 35 m to the side, so the way
    // there and back is over 70 m for two points 4 m apart.
    EXPECT_TRUE(Navigation::FindPath({0, 0, 28}, {0, 0, 32}, path));
    EXPECT_EQ(path.status, PathStatus::Complete);
    EXPECT_NEAR(path.Length(), 73, 2);

    // With the jump inactive the island cannot be reached. That still counts as a path, one that
    // ends at the near edge, -50 plus 0.7.
    EXPECT_TRUE(Navigation::FindPath({-20, 0, 0}, {-65, 0, 0}, path));
    EXPECT_EQ(path.status, PathStatus::Partial);
    EXPECT_NEAR(path.corners.back().x, -49.3f, 0.3f);

    EXPECT_FALSE(Navigation::FindPath({-20, 0, 0}, {0, 0, 500}, path));
    // A failed search must also clear the corners left in path by the search before.
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(Town, AnAgentWalksAroundTheHouseAndUpTheSlope)
{
    const auto agent = AgentAt({-10, 1, 0});
    ASSERT_TRUE(agent->SetDestination({70, 4, 0}));
    EXPECT_NEAR(agent->RemainingDistance(), 84, 3);
    scene.RunSeconds(1);

    // Counted after a first second, so that planning and starting are left out. Walking itself
    // must not allocate in any of the 1200 frames.
    const auto allocations = AllocationCount();
    for (int frame = 0; frame < 1200; ++frame) {
        scene.RunFrames(1);
        const Vec3 position = agent->Owner().Position();
        // The house reaches 5 m from the origin along both axes, so the larger of the two tells
        // whether the agent keeps outside its walls.
        ASSERT_GT(std::max(std::abs(position.x), std::abs(position.z)), 5.2f);
    }
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_FALSE(agent->HasPath());
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_TRUE(IsNear(agent->Owner().Position(), {70, 4, 0}, 0.1f));
    EXPECT_GT(agent->Owner().Forward().x, 0.8f);
}

TEST_F(Town, AnAgentFollowsItsObjectOnAndOffTheMesh)
{
    const auto agent = AgentAt({0, 0, 300});
    EXPECT_FALSE(agent->SetDestination({20, 0, -20}));
    agent->Owner().SetPosition({10, 0, -20});
    agent->stoppingDistance = 2;
    EXPECT_TRUE(agent->SetDestination({20, 0, -20}));
    // The object is moved past the goal from outside, and the agent has to go on from there. It
    // stops 2 m short on the far side, at 22; from its old place it would have stopped at 18.
    agent->Owner().SetPosition({30, 0, -20});
    scene.RunSeconds(4);
    EXPECT_TRUE(IsNear(agent->Owner().Position(), {22, 0, -20}, 0.05f));
    agent->SetEnabled(false);
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(Town, AgentsPassEachOtherAndShareAGoal)
{
    const auto east = AgentAt({10, 0, -20});
    const auto west = AgentAt({20, 0, -20});
    const auto late = AgentAt({20, 0, -5});
    // East and west swap places head on, while late heads for the goal that east takes. All three
    // must keep their distance in every frame, so late has to settle beside the goal and give up
    // its path.
    east->SetDestination({20, 0, -20});
    late->SetDestination({20, 0, -20});
    west->SetDestination({10, 0, -20});
    for (int frame = 0; frame < 300; ++frame) {
        scene.RunFrames(1);
        ASSERT_GT(Distance(east->Owner().Position(), west->Owner().Position()), 0.7f);
        ASSERT_GT(Distance(east->Owner().Position(), late->Owner().Position()), 0.7f);
    }
    EXPECT_TRUE(IsNear(west->Owner().Position(), {10, 0, -20}, 0.05f));
    EXPECT_TRUE(IsNear(late->Owner().Position(), {20, 0, -20}, 1.2f));
    EXPECT_FALSE(late->HasPath());
}

TEST_F(Town, ALinkIsCrossedByItselfOrByHand)
{
    const auto agent = AgentAt({-45, 0, 0});
    // A frame passes first, so that the link joins ground that is already in use.
    scene.RunFrames(1);
    scene.At("/Jump")->SetActive(true);
    agent->SetDestination({-60, 0, 0});
    scene.RunSeconds(6);
    EXPECT_TRUE(IsNear(agent->Owner().Position(), {-60, 0, 0}, 0.05f));

    agent->autoTraverseOffMeshLink = false;
    agent->SetDestination({-45, 0, 0});
    scene.RunSeconds(6);
    ASSERT_TRUE(agent->IsOnOffMeshLink());
    EXPECT_TRUE(IsNear(agent->OffMeshLinkEnd(), {-49, 0, 0}, 0.05f));
    // The agent waits at the island's end of the link. What remains is the 7 m of the link, from
    // -56 to -49, and 4 m more to -45.
    EXPECT_NEAR(agent->RemainingDistance(), 11, 0.5f);
    // Takes the agent to the far end by hand; the rest of the path is then walked as usual.
    agent->CompleteOffMeshLink();
    scene.RunSeconds(2);
    EXPECT_TRUE(IsNear(agent->Owner().Position(), {-45, 0, 0}, 0.05f));
}

TEST(NavAgent, WalksOnOverTheEdgesAndCornersOfTiles)
{
    // Tiles are counted from the origin, so four of them meet at (0, 0) and at (-32, 0).
    const struct {
        Vec3 from;
        Vec3 to;
    } cases[] = {
        {{-40, 0, 5}, {10, 0, 5}},   {{0, 0, 5}, {-10, 0, 5}}, {{-5, 0, 0}, {5, 0, 0}},
        {{5, 0, 0}, {-5, 0, 0}},     {{0, 0, -5}, {0, 0, 5}},  {{-37, 0, 0}, {-27, 0, 0}},
        {{-32, 0, 5}, {-32, 0, -5}}, {{0, 0, 0}, {5, 0, 0}},   {{-32, 0, 0}, {-40, 0, 0}},
    };
    TestScene scene;
    // The two grounds meet at x = 0, so the edge between the colliders falls on an edge between
    // tiles.
    scene.Load(R"(
- {name: Navigation, components: {NavSurface: {}}}
- {name: West, position: [-40, -0.5, 0], components: {BoxCollider: {size: [80, 1, 100]}}}
- {name: East, position: [25, -0.5, 0], components: {BoxCollider: {size: [50, 1, 100]}}}
)");
    const auto agent = scene.Add<NavAgent>();
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(fmt::format("from {}, {} to {}, {}", from.x, from.z, to.x, to.z));
        ASSERT_TRUE(agent->Warp(from));
        ASSERT_TRUE(agent->SetDestination(to));
        // The time for the straight way plus one second: a detour or a halt at an edge would leave
        // the agent short of its goal.
        scene.RunSeconds(Distance(from, to) / agent->speed + 1);
        EXPECT_FALSE(agent->HasPath());
        EXPECT_TRUE(IsNear(agent->Owner().Position(), to, 0.05f));
    }
}

}  // namespace
}  // namespace Quorvath
