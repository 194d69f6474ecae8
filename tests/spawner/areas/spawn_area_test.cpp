/*
 * Runs a SpawnArea in small simulated worlds: each test builds a scene from YAML text, moves the
 * player or calls the area directly, and then checks the outcome through the area's counters, its
 * live spawns or the pool of chance values. The waits are sized against the spawn interval, the
 * wolves' half-second despawn delay or a reset duration, so changing one of these numbers means
 * working out the others again. The count of held chance values shows whether refused, despawned
 * or stopped spawns have given theirs back.
 */
#include "spawner/areas/spawn_area.h"

#include <fmt/format.h>

#include "platform/kits/values/shared_values.h"
#include "platform/physics/collider.h"
#include "platform/scene/find.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/clock/eldrith_game_time.h"

namespace Quorvath {
namespace {

/// A camp at the origin whose own list spawns wolves at every hour, with a trigger of 10 m and the cluster test off;
/// `fields` are more fields of the area, and `entry` more fields of its one entry.
std::string Camp(std::initializer_list<std::string_view> fields, std::string_view entry = "")
{
    std::vector<std::string> lines = {"_overrideTriggerRadius: true", "_triggerRadius: 10", "_clusterRange: 0",
                                      "_spawnInterval: 0.1"};
    for (std::string_view field : fields) {
        // The key keeps its colon, so "_spawnInterval: 0.3" removes the default "_spawnInterval:
        // 0.1" before it is added and the YAML never holds a key twice. Every field must contain a
        // colon: without one, npos + 1 wraps to 0 and the empty key matches all lines collected so
        // far.
        const std::string_view key = field.substr(0, field.find(':') + 1);
        std::erase_if(lines, [&](const std::string& line) { return line.starts_with(key); });
        lines.emplace_back(field);
    }
    std::string camp = fmt::format(R"(
- name: Camp
  components:
    SpawnArea:
      _areaName: Camp
      _useLocalSpawnData: true
      _timeOfDaySpawns:
        keys: [Anytime]
        values: [{{spawnInfoData: [{{prefab: !asset templates/wolf, probability: 100, populationCap: 20{}{}}}]}}])",
                                   entry.empty() ? "" : ", ", entry);
    // Six spaces put each line level with _areaName, which makes it a field of the SpawnArea.
    for (const std::string& line : lines)
        camp.append("\n      ").append(line);
    // The closing newline lets a caller append further objects to the list, as the test in two
    // dimensions does.
    return camp.append("\n");
}

/// The camp's scene, with a counter of completed waves, a herd of wolves that can live nowhere and a pack of two
/// persistent wolves.
struct CampScene : SpawnerScene {
    Ref<SpawnArea> camp;

    explicit CampScene(const std::string& objects, std::string_view spawner = "")
    {
        Provide("assets/waves", "type: IntValue\n");
        Provide("templates/boss", "{name: Boss, scale: [2, 2, 2], components: {Spawnable: {_requiresNavMesh: false}}}");
        // The ground's upper face lies at height 0, far below the 500 to 600 that this herd asks
        // for, so none of its members can be placed.
        Provide("assets/highwolves", R"(
type: SpawnerHerd
herdPrefabs: [{prefab: !asset templates/wolf, overrideElevation: true, minElevation: 500, maxElevation: 600}]
minPopulation: 2
maxPopulation: 4
spawnRadius: 3
)");
        Provide("assets/pack", R"(
type: SpawnerHerd
herdPrefabs: [{prefab: !asset templates/wolf, markPersistent: true}]
minPopulation: 2
maxPopulation: 3
spawnRadius: 3
)");
        LoadWorld(objects, spawner);
        RunFrames(1);
        camp = At<SpawnArea>("/Camp");
    }

    void WalkIn() { Player()->SetPosition({0, 1, 0}); }
    void WalkOut() { Player()->SetPosition({150, 1, 150}); }
    int Alive() const { return static_cast<int>(SpawnsBelow("/Camp").size()); }
    int WavesCompleted() const { return LoadAsset<IntValue>("assets/waves")->value; }
};

TEST(SpawnerArea, ThePlayerWalkingInFillsTheWaveAndLeavingResetsIt)
{
    CampScene scene(Camp({"_maxSpawns: 5"}));
    scene.RunSeconds(1);
    EXPECT_EQ(scene.Alive(), 0) << "nothing spawns before the player comes";

    scene.WalkIn();
    scene.RunSeconds(1);
    EXPECT_TRUE(scene.camp->_isTriggered);
    EXPECT_EQ(scene.Alive(), 5);
    EXPECT_EQ(scene.camp->_totalSpawns, 5);
    EXPECT_EQ(scene.camp->_spawnsInWave, 5);
    EXPECT_TRUE(scene.camp->_spawningComplete);
    EXPECT_EQ(scene.CountLogged("Spawning complete, Total Spawns = 5, Max Spawns = 5, iterations = 5"), 1);
    for (const Ref<Spawnable>& wolf : scene.SpawnsBelow("/Camp")) {
        EXPECT_LE(glm::length(wolf->Owner().Position() * Vec3(1, 0, 1)), 15.001f);
        EXPECT_TRUE(IsNear(wolf->Owner().Rotation() * Vec3(0, 1, 0), {0, 1, 0})) << "turned about the vertical only";
    }

    scene.WalkOut();
    // One second outlasts the wolves' despawn delay of 0.5 s, so the counts below are read after
    // the wave has gone.
    scene.RunSeconds(1);
    EXPECT_EQ(scene.camp->_totalResets, 1);
    EXPECT_FALSE(scene.camp->_isTriggered);
    EXPECT_EQ(scene.Alive(), 0) << "a reset despawns the wave";
    EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 0u);
    // The reset sets the count to 0, and then each of the five delayed despawns takes one off.
    EXPECT_EQ(scene.camp->_totalSpawns, -5) << "the reset's despawns come after it has cleared the count";

    scene.WalkIn();
    // Counting from -5 up to the maximum of 5 takes ten spawns, about 1 s at the interval of 0.1
    // s.
    scene.RunSeconds(2);
    EXPECT_EQ(scene.Alive(), 10) << "so the re-armed area's next wave makes up for them";
}

TEST(SpawnerArea, PlacesItsWaveOnItsSpawnPointsTurnedAsThePointsAre)
{
    CampScene scene(std::string(R"(
- {name: Post, position: [4, 0, 3], rotation: [0, 90, 0]}
)") + Camp({"_maxSpawns: 2", "_spawningMethod: SpawnPoints", "_spawnPoints: [{transform: /Post}]",
            "_conformRotation: true"}));
    scene.WalkIn();
    scene.RunSeconds(1);
    ASSERT_EQ(scene.Alive(), 2);
    for (const Ref<Spawnable>& wolf : scene.SpawnsBelow("/Camp")) {
        EXPECT_TRUE(IsNear(wolf->Owner().Position(), {4, 0, 3}));
        EXPECT_TRUE(IsNear(wolf->Owner().Rotation() * Vec3(0, 0, 1), {1, 0, 0}));
    }
}

TEST(SpawnerArea, AWaveWhoseRulesKeepFailingStopsAfterTenPassesForEachSpawn)
{
    // The entry's elevation range lies far above the flat world, so each pass is refused and none
    // counts as a spawn. The limit is 10 spawns x 10 passes = 100, which at 0.01 s each take at
    // least 1 s of the 4 s run.
    CampScene scene(Camp({"_maxSpawns: 10", "_spawnInterval: 0.01"},
                         "overrideElevation: true, minElevation: 500, maxElevation: 600"));
    scene.WalkIn();
    scene.RunSeconds(4);
    EXPECT_TRUE(scene.camp->_spawningComplete);
    EXPECT_EQ(scene.CountLogged("Spawning complete, Total Spawns = 0, Max Spawns = 10, iterations = 100"), 1);
    EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 0u) << "every refused pass handed its chance value back";
}

TEST(SpawnerArea, HeldBackPassesAndEmptyHerdsHandTheirChanceValuesBack)
{
    const struct {
        const char* name;
        std::string camp;
        // Also the number of chance values that may still be held. In the cluster case two points
        // within a radius of 2 are at most 4 m apart, less than the range of 6 m, so the first
        // wolf blocks all later ones.
        int alive;
    } cases[] = {
        // After the first wolf, every point of the small ring lies within the cluster range, 2 x 60 / 20, of it.
        {"cluster", Camp({"_maxSpawns: 5", "_spawnRadius: 2", "_clusterRange: 60"}), 1},
        {"empty herd", Camp({"_maxSpawns: 5"}, "spawnType: Herd, herd: !asset assets/highwolves"), 0},
    };
    for (const auto& [name, camp, alive] : cases) {
        CampScene scene(camp);
        scene.WalkIn();
        scene.RunSeconds(3);
        EXPECT_EQ(scene.Alive(), alive) << name;
        EXPECT_EQ(SpawnerScene::Chances().HeldCount(), static_cast<std::uint32_t>(alive))
            << name << ": only the living hold a value";
    }
}

TEST(SpawnerArea, AHerdMemberKeepsItsOwnPersistenceThroughAReset)
{
    // The persistent mark sits on the herd's member, not on the camp or its entry, so it has to
    // reach each spawned wolf for the reset to spare it.
    CampScene scene(Camp({"_maxSpawns: 2"}, "spawnType: Herd, herd: !asset assets/pack"));
    scene.WalkIn();
    scene.RunSeconds(1);
    ASSERT_EQ(scene.Alive(), 2);
    scene.WalkOut();
    scene.RunSeconds(1);
    EXPECT_EQ(scene.camp->_totalResets, 1);
    EXPECT_EQ(scene.Alive(), 2) << "the reset leaves persistent members";
}

TEST(SpawnerArea, DeathsWhileSpawningCountTowardTheWave)
{
    CampScene scene(Camp({"_maxSpawns: 10", "_spawnInterval: 0.2", "_resetArea: false",
                          "_onWaveCompleteEventHandler: [[!asset assets/waves, IntValue.Add, 1]]"}));
    scene.WalkIn();
    scene.RunSeconds(0.7);
    scene.KillBelow("/Camp", 3);
    scene.RunSeconds(3);
    EXPECT_TRUE(scene.camp->_spawningComplete);
    // Three dead out of ten leave at most 7; more would mean that the dead had been replaced. Some
    // must still live, or the wave would be over before the last kill below.
    EXPECT_LE(scene.Alive(), 7);
    EXPECT_GT(scene.Alive(), 0);

    scene.KillBelow("/Camp");
    scene.RunSeconds(1);
    EXPECT_EQ(scene.camp->_spawnsInWave, 0);
    EXPECT_EQ(scene.WavesCompleted(), 1) << "the wave completes when the last of the living dies";
}

TEST(SpawnerArea, AnEliminatedWaveResetsAfterItsDurationAndItsChosenWaveBringsTheBoss)
{
    CampScene scene(Camp({"_maxSpawns: 3", "_resetType: Elimination", "_resetDuration: 1", "_autoTriggerOnReset: true",
                          "_spawnBoss: true", "_spawnBossOnWaveNumber: 2", "_bossPrefab: !asset templates/boss",
                          "_onWaveCompleteEventHandler: [[!asset assets/waves, IntValue.Add, 1]]"}));
    // Bosses are sought by name in the whole scene, since Alive counts only the spawns directly
    // below the camp.
    const auto bosses = [] {
        int count = 0;
        for (const Ref<Spawnable>& spawn : FindAll<Spawnable>()) {
            if (!spawn->Owner().Name().starts_with("Boss"))
                continue;
            ++count;
            EXPECT_TRUE(IsNear(spawn->OriginalScale(), {2, 2, 2})) << "the boss knows its template's scale";
        }
        return count;
    };
    scene.WalkIn();
    scene.RunSeconds(1);
    scene.KillBelow("/Camp");
    scene.RunSeconds(0.9);
    EXPECT_EQ(scene.WavesCompleted(), 1);
    EXPECT_EQ(scene.camp->_totalResets, 0) << "the reset waits its duration after the last death";
    EXPECT_EQ(bosses(), 0);

    // This makes 2.1 s since the deaths: the reset is due after 1 s, and three new wolves need
    // about 0.3 s more.
    scene.RunSeconds(1.2);
    EXPECT_EQ(scene.camp->WaveNumber(), 2);
    EXPECT_EQ(scene.Alive(), 3) << "the re-armed area triggers its second wave at once";
    scene.KillBelow("/Camp");
    // Shorter than the reset duration of 1 s, so the end of the second wave is seen before a third
    // can begin.
    scene.RunSeconds(0.2);
    EXPECT_EQ(scene.WavesCompleted(), 2);
    EXPECT_EQ(bosses(), 1) << "the boss comes as the second wave is eliminated";
}

TEST(SpawnerArea, LimitedResetsStopReArmingAndChangesOfTheMaximumKeepItAboveZero)
{
    CampScene scene(Camp({"_maxSpawns: 2", "_manualTrigger: true", "_resetRepeatType: UserDefined", "_maxResets: 3",
                          "_minChangeMaxSpawns: -3", "_maxChangeMaxSpawns: 4"}));
    for (int reset = 1; reset <= 3; ++reset) {
        // Trigger and reset are called with no frames between them, so the counters change through
        // these calls alone.
        scene.camp->PerformTrigger();
        const int before = scene.camp->_maxSpawns;
        scene.camp->ResetTrigger();
        EXPECT_FALSE(scene.camp->_isTriggered) << reset;
        // The change is drawn from -3 up to but not including 4, and the maximum is kept at 1 or
        // more: from 2, a draw of -3 would give -1 and ends as 1. A maximum of 1 is therefore
        // accepted whatever the difference.
        const int change = scene.camp->_maxSpawns - before;
        EXPECT_TRUE(scene.camp->_maxSpawns == 1 || (change >= -3 && change <= 3)) << change;
        EXPECT_GE(scene.camp->_maxSpawns, 1);
    }
    scene.camp->PerformTrigger();
    scene.camp->_totalSpawns = 4;
    scene.camp->ResetTrigger();
    EXPECT_EQ(scene.camp->_totalResets, 4);
    EXPECT_EQ(scene.camp->_totalSpawns, 0) << "the fourth reset still clears the counters";
    EXPECT_TRUE(scene.camp->_isTriggered) << "but leaves the area triggered for good";
}

TEST(SpawnerArea, ATimedResetComesAfterItsGameHoursOrSeconds)
{
    const struct {
        const char* kind;
        float duration;
        double seconds;
    } cases[] = {
        {"GameTimeDuration", 2, 120},  // one game hour is 60 s of the clock's 24-minute day
        {"RealtimeDuration", 3, 3},
    };
    for (const auto& [kind, duration, seconds] : cases) {
        CampScene scene(
            Camp({"_maxSpawns: 1", fmt::format("_resetType: {}", kind), fmt::format("_resetDuration: {}", duration)}));
        scene.WalkIn();
        // The two runs bracket the due time, at 119.9 s and 120.1 s for two game hours. The player
        // stays inside throughout, so leaving cannot cause the reset.
        scene.RunSeconds(seconds - 0.1);
        EXPECT_EQ(scene.camp->_totalResets, 0) << kind;
        scene.RunSeconds(0.2);
        EXPECT_EQ(scene.camp->_totalResets, 1) << kind;
    }
}

TEST(SpawnerArea, SwitchingOffAnAreaTakesItsSpawnsAtOnceAndStopsIt)
{
    // Six spawns at 0.3 s need about 1.8 s, so after 1 s the area is switched off in the middle of
    // its wave.
    CampScene scene(Camp({"_maxSpawns: 6", "_spawnInterval: 0.3"}));
    scene.WalkIn();
    scene.RunSeconds(1);
    ASSERT_GT(scene.Alive(), 0);
    scene.camp->EnableDisableArea(false);
    EXPECT_EQ(scene.Alive(), 0) << "no despawn delay";
    EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 0u);
    scene.RunSeconds(2);
    EXPECT_EQ(scene.Alive(), 0) << "the spawning has stopped";
    // The two seconds above would have been enough to finish the wave, so a false flag shows that
    // it was cut short.
    EXPECT_FALSE(scene.camp->_spawningComplete);
}

TEST(SpawnerArea, TheSuppressionOfBiomeSpawnsFollowsItsSwitch)
{
    CampScene scene(Camp({"_suppressBiomeSpawns: true", "_suppressionRadius: 10"}));
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    // This point is 12.7 m from the camp across the ground and 50 m up, yet it must count as
    // inside a radius of 10. It is within 10 m on x and on z taken singly, so neither the diagonal
    // nor the height may rule it out.
    const Vec3 near{9, 50, 9};
    for (const bool suppress : {true, false, true, false}) {
        scene.camp->SetSuppressBiomeSpawns(suppress);
        EXPECT_EQ(spawner.IsInSuppressionArea(near), suppress);
        EXPECT_EQ(spawner.GetSpawnAreaByGuid(scene.camp->GetGuid()), scene.camp) << "the area stays registered";
    }
}

TEST(SpawnerArea, AnAreaThatTheDatabaseLacksIsReportedAndIgnoresThePlayer)
{
    SpawnerScene scene;
    // The area has no local list and LoadWorld's database gets an empty areaSpawnData by default,
    // so the lookup by name finds nothing.
    scene.LoadWorld("- {name: Camp, components: {SpawnArea: {_areaName: Nowhere, _overrideTriggerRadius: true}}}");
    scene.RunFrames(1);
    EXPECT_EQ(scene.TakeErrors("Area 'Nowhere' does not exist in the Eldrith Spawner Database."), 1);
    EXPECT_FALSE(scene.At<SpawnArea>("/Camp")->_isValid);
    scene.Player()->SetPosition({0, 1, 0});
    scene.RunSeconds(1);
    EXPECT_FALSE(scene.At<SpawnArea>("/Camp")->_isTriggered);
}

TEST(SpawnerArea, InTwoDimensionsAnAreaTriggersOnACircleAndNeverResetsOnLeaving)
{
    CampScene scene(Camp({"_maxSpawns: 2"}) +
                        "- {name: Walker, tag: Player, position: [150, 150, 0], components: {CircleCollider2D: {}}}\n",
                    "_spawnMode: SpawnIn2D, _playerTag: Walker");
    // The spawner's _playerTag names this tag, so the area waits for the walker and not for the
    // world's own Player, which stays far away.
    scene.At("/Walker")->SetTag("Walker");
    EXPECT_TRUE(scene.At("/Camp")->Get<CircleCollider2D>());
    EXPECT_FALSE(scene.At("/Camp")->Get<SphereCollider>());
    scene.At("/Walker")->SetPosition({0, 0, 0});
    scene.RunSeconds(1);
    EXPECT_EQ(scene.Alive(), 2);
    for (const Ref<Spawnable>& wolf : scene.SpawnsBelow("/Camp"))
        EXPECT_NEAR(wolf->Owner().Position().z, 0, 0.001f) << "placed in the plane of the game";
    scene.At("/Walker")->SetPosition({150, 150, 0});
    scene.RunSeconds(1);
    EXPECT_EQ(scene.camp->_totalResets, 0);
    EXPECT_TRUE(scene.camp->_isTriggered);
}

}  // namespace
}  // namespace Quorvath
