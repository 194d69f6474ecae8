/*
 * Checks how a walker chooses and visits its targets. LoadWalker builds the same open ground each
 * time and takes the walker's own settings as text, so a test picks the behaviour: wandering
 * around home, a loop of waypoints, or standing still. Two tests call the position helpers
 * directly, and the others run frames and watch the position, the agent and the running routines.
 */
#include "spawner/spawned/wander_ai.h"

#include <set>

#include "platform/navigation/nav_agent.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

constexpr int FramesASecond = 50;

/// Open ground with a navigation mesh, the spawner's diagnostics on, and a walker on it that is the player's own, so
/// that its behaviour starts with the scene.
class SpawnerWanderAI : public testing::Test {
protected:
    void LoadWalker(std::string_view walkerFields)
    {
        // The ground reaches 30 m from the origin on each side and its top lies at height 0, which
        // the expected positions rely on.
        scene.Load(fmt::format(R"(
- {{name: Navigation, components: {{NavSurface: {{}}}}}}
- {{name: Ground, position: [0, -0.5, 0], components: {{BoxCollider: {{size: [60, 1, 60]}}}}}}
- {{name: Systems, components: {{EldrithGlobal: {{_debugMode: true}}}}}}
- {{name: A, position: [6, 0, 0]}}
- {{name: B, position: [6, 0, 6]}}
- {{name: C, position: [0, 0, 6]}}
- name: Walker
  position: [1, 0, 1]
  components:
    NavAgent: {{enabled: false, speed: 6, acceleration: 50}}
    WanderAI: {{_isPlayer: true, {}}}
)",
                               walkerFields));
        walker = scene.At<WanderAI>("/Walker");
    }

    TestScene scene;
    Ref<WanderAI> walker;
};

TEST_F(SpawnerWanderAI, PicksTargetsInASquareRingAroundHomeOnTheGround)
{
    LoadWalker("_behaviorType: Stationary");
    // Home lies 3 m above the ground and away from the walker, so a target that copied its height
    // or used the walker's place would fail.
    const Vec3 home{10, 3, -4};
    std::set<std::pair<bool, bool>> quarters;
    // Each axis is drawn apart, 1 to 5 m either way, so a corner target may be about 7 m from
    // home.
    for (int draw = 0; draw < 200; ++draw) {
        const Vec3 target = walker->GetRandomPos(1, 5, home);
        const Vec3 offset = target - home;
        EXPECT_GE(std::abs(offset.x), 1);
        EXPECT_LE(std::abs(offset.x), 5);
        EXPECT_GE(std::abs(offset.z), 1);
        EXPECT_LE(std::abs(offset.z), 5);
        EXPECT_NEAR(target.y, 0, 0.001f) << "the ground's height there";
        quarters.insert({offset.x > 0, offset.z > 0});
    }
    EXPECT_EQ(quarters.size(), 4U) << "either way on each axis";
}

TEST_F(SpawnerWanderAI, TakesATargetNearTheMeshAndGivesUpAfterThreeMisses)
{
    LoadWalker("_behaviorType: Stationary");
    bool isValid = false;

    EXPECT_TRUE(IsNear(walker->ValidateSpawnPos({3, 1.5f, 3}, isValid), {3, 1.5f, 3})) << "the candidate, not the mesh";
    EXPECT_TRUE(isValid);

    // Far off the ground, so it fails. The zero position returned is itself a real place on the
    // ground, so a caller has to look at isValid.
    EXPECT_TRUE(IsNear(walker->ValidateSpawnPos({100, 0, 100}, isValid), {0, 0, 0}));
    EXPECT_FALSE(isValid);
    EXPECT_EQ(scene.CountLogged("Failed to spawn. Could not find valid spawn position at (100.00, 0.00, 100.00)"), 1);
    // Three misses are logged but one names the position asked for, so the later tries look
    // elsewhere.
    EXPECT_EQ(scene.CountLogged("Failed to spawn. Could not find valid spawn position at"), 3);
}

TEST_F(SpawnerWanderAI, WalksItsWaypointsInALoopPausingAtEach)
{
    LoadWalker("_behaviorType: Waypoints, _waypoints: [/A, /B, /C], _wanderWaitMin: 0.5, _wanderWaitMax: 0.5");
    const auto agent = scene.At<NavAgent>("/Walker");
    std::vector<std::string> visits;
    const std::vector<std::pair<std::string, Vec3>> points = {{"A", {6, 0, 0}}, {"B", {6, 0, 6}}, {"C", {0, 0, 6}}};
    // A visit counts within 0.3 m, and the next one counts after the walker has been more than 1 m
    // away; otherwise each frame of a pause would add another visit.
    bool isAway = true;
    // The limit of 750 frames ends the test if the walker gets stuck.
    for (int frame = 0; frame < 15 * FramesASecond && visits.size() < 5; ++frame) {
        scene.RunFrames(1);
        for (const auto& [name, point] : points)
            if (Distance(agent->Owner().Position(), point) < 0.3f && isAway) {
                visits.push_back(name);
                isAway = false;
            } else if (!visits.empty() && name == visits.back() && Distance(agent->Owner().Position(), point) > 1) {
                isAway = true;
            }
    }
    EXPECT_EQ(visits, (std::vector<std::string>{"A", "B", "C", "A", "B"}));
}

TEST_F(SpawnerWanderAI, WandersAroundWhereItStartedUntilItsAgentIsSwitchedOff)
{
    LoadWalker("_wanderWaitMin: 0.2, _wanderWaitMax: 0.4");
    const auto agent = scene.At<NavAgent>("/Walker");
    scene.RunFrames(1);
    EXPECT_TRUE(agent->IsEnabled());
    EXPECT_TRUE(IsNear(walker->_homePosition, {1, 0, 1}));

    float farthest = 0;
    for (int frame = 0; frame < 10 * FramesASecond; ++frame) {
        scene.RunFrames(1);
        const Vec3 position = agent->Owner().Position();
        farthest = std::max(farthest, Distance(position, {1, 0, 1}));
        // Targets lie within 5 m of home on each axis, and a straight walk between two points of a
        // square stays inside it. The 0.01 allows for rounding.
        EXPECT_LE(std::max(std::abs(position.x - 1), std::abs(position.z - 1)), 5.01f);
    }
    EXPECT_GT(farthest, 1);

    // Switching the agent off must end the routine, and three seconds give it time to notice.
    walker->EnableNavMeshAgent(false);
    scene.RunFrames(3 * FramesASecond);
    EXPECT_FALSE(walker->HasRoutine("Wander"));
}

TEST_F(SpawnerWanderAI, AStationaryWalkerOnlySwitchesItsAgentOn)
{
    LoadWalker("_behaviorType: Stationary");
    scene.RunFrames(10 * FramesASecond);

    EXPECT_TRUE(scene.At<NavAgent>("/Walker")->IsEnabled());
    // Still at its starting place after ten seconds, although its agent is on.
    EXPECT_TRUE(IsNear(scene.At("/Walker")->Position(), {1, 0, 1}));
    EXPECT_FALSE(walker->HasRoutine("Wander"));
    EXPECT_FALSE(walker->HasRoutine("Waypoints"));
}

}  // namespace
}  // namespace Quorvath
