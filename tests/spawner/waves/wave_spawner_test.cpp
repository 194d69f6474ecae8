/*
 * Drives a single WaveSpawner through its rules for quotas, intervals, completion, repeats,
 * dependencies and resets. Waves turns item fields into YAML, and WaveScene loads it, runs one
 * frame and keeps a reference to the spawner. Tests then advance time, kill or despawn wolves, and
 * compare the number alive with the flags on the items and the wave. An item passes from canStart
 * to started to completed, and several tests change its fields between those steps.
 */
#include "spawner/waves/wave_spawner.h"

#include <fmt/format.h>

#include <set>

#include "platform/kits/values/shared_values.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/waves/wave_item_event_listener.h"
#include "spawner/waves/wave_manager.h"

namespace Quorvath {
namespace {

/// A wave spawner at the origin whose items are given as YAML lines, each item a flow map. Every item spawns wolves
/// at once, all of its quota in its first frame, with the cluster test off, unless its own fields say otherwise.
std::string Waves(std::initializer_list<std::string_view> items, std::string_view fields = "")
{
    // Extra fields are put on a line of their own at the column of `_waveName`, which makes them
    // fields of the WaveSpawner. The WaveItemEventListener is there for the event messages it
    // logs.
    std::string waves = fmt::format(R"(
- name: Waves
  components:
    WaveItemEventListener: {{}}
    WaveSpawner:
      _waveName: Pack{}{}
      _waveItems:)",
                                    fields.empty() ? "" : "\n      ", fields);
    // The default clusterRange is left out when the item brings its own, since a YAML map may not
    // hold the same key twice.
    for (std::string_view item : items)
        waves.append(fmt::format(R"(
        - {{spawningTriggerMethod: Auto, {}spawnInfoData: {{prefab: !asset templates/wolf, probability: 100}}, {}}})",
                                 item.find("clusterRange") == std::string_view::npos ? "clusterRange: 0, " : "", item));
    return waves.append("\n");
}

// Holds the spawner and its path, so a test can nest the wave below a manager and still count its
// wolves.
struct WaveScene : SpawnerScene {
    Ref<WaveSpawner> waves;
    std::string wavesPath;

    explicit WaveScene(const std::string& objects, std::string_view path = "/Waves")
    {
        Provide("templates/rock", "{name: Rock}");
        // Herds of three from two sure members, so that a walk over the members could overshoot a herd.
        Provide("assets/trio", R"(
type: SpawnerHerd
herdPrefabs: [{prefab: !asset templates/wolf, probability: 100}, {prefab: !asset templates/wolf, probability: 100}]
minPopulation: 3
maxPopulation: 3
spawnRadius: 3
)");
        Provide("assets/completions", "type: IntValue\n");
        // The assets above must be in place by now, because the objects refer to them. The spawner
        // can be looked up by path once the world is loaded.
        LoadWorld(objects);
        RunFrames(1);
        waves = At<WaveSpawner>(path);
        wavesPath = path;
    }

    // Returns a reference into the spawner's own list, so a test can change an item in the middle
    // of a run as well as read it.
    WaveItemData& Item(int index) { return waves->_waveItems[static_cast<std::size_t>(index)]; }
    int Alive() const { return static_cast<int>(SpawnsBelow(wavesPath).size()); }
    int Completions() const { return LoadAsset<IntValue>("assets/completions")->value; }
};

TEST(WaveSpawner, AnAutomaticItemRunsItsPassesAndCompletesTheWave)
{
    // One repeat means two passes of 2 wolves, 4 in total. With no elimination asked for, the item
    // completes without a kill.
    WaveScene scene(Waves({"itemName: Pack, minMaxSpawns: [2, 2], numberOfRepeats: 1"},
                          "_onWaveCompletedEventHandler: [[!asset assets/completions, IntValue.Add, 1]]"));
    scene.RunSeconds(0.5);
    EXPECT_EQ(scene.Alive(), 4);
    EXPECT_TRUE(scene.waves->WaveStarted());
    EXPECT_TRUE(scene.waves->WaveCompleted());
    EXPECT_TRUE(scene.Item(0).completed);
    EXPECT_EQ(scene.Completions(), 1);
    // StartSpawning is logged once for the item, while SpawningComplete comes once per pass, hence
    // 2. The single repeat accounts for one RepeatComplete.
    const struct {
        const char* message;
        int count;
    } messages[] = {
        {"Triggered", 1}, {"StartSpawning", 1}, {"SpawningComplete", 2}, {"RepeatComplete", 1}, {"ItemComplete", 1},
    };
    for (const auto& [message, count] : messages)
        EXPECT_EQ(scene.CountLogged(fmt::format("=====On{}EventHandler for Pack", message)), count) << message;
    // Multiplying by (1, 0, 1) drops the height, and as the spawner stands at the origin the
    // length is the horizontal distance from it.
    for (const Ref<Spawnable>& wolf : scene.SpawnsBelow("/Waves"))
        EXPECT_LE(glm::length(wolf->Owner().Position() * Vec3(1, 0, 1)), 3.001f) << "within the item's radius";
}

TEST(WaveSpawner, EachHerdGrowsToItsDrawnSizeAndNoFurther)
{
    std::string waves = Waves({"minMaxSpawns: [2, 2]"});
    const std::string wolves = "spawnInfoData: {prefab: !asset templates/wolf, probability: 100}";
    // Waves writes a wolf entry for every item, so the herd is swapped in afterwards. The searched
    // text must match what Waves writes exactly: if it is not found, replace throws.
    waves.replace(waves.find(wolves), wolves.size(), "spawnInfoData: {spawnType: Herd, herd: !asset assets/trio}");
    WaveScene scene(waves);
    scene.RunSeconds(1);
    // The quota counts herds: 2 herds of 3 wolves make 6.
    EXPECT_EQ(scene.Alive(), 6);
}

TEST(WaveSpawner, QuotasAndIntervalsCountOnlyTheirWholeParts)
{
    {
        // The ends are cut to 2 and 4 and both can be drawn, so 2, 3 and 4 are expected over the
        // twenty passes.
        std::set<int> quotas;
        WaveScene ranged(Waves({"minMaxSpawns: [2.7, 4.2]"}));
        for (int pass = 0; pass < 20; ++pass) {
            ranged.waves->ResetWave(true);
            ranged.RunFrames(3);
            quotas.insert(ranged.Alive());
            // The wolves of a pass are killed before the next reset, so that Alive counts one pass
            // at a time.
            ranged.KillBelow("/Waves");
            ranged.RunSeconds(0.6);
        }
        EXPECT_EQ(quotas, (std::set<int>{2, 3, 4}));
    }
    // The block above has ended the first scene before this one is built.
    WaveScene scene(Waves({"minMaxSpawns: [3, 3], spawnInterval: 2.9"}));
    scene.RunSeconds(0.1);
    EXPECT_EQ(scene.Alive(), 1) << "the first attempt of a pass does not wait";
    // This brings the clock to about 1.95 s and the next step to about 2.05 s, so the second wolf
    // must come at 2 s. A wait of the full 2.9 s would leave one wolf at both checks.
    scene.RunSeconds(1.85);
    EXPECT_EQ(scene.Alive(), 1);
    scene.RunSeconds(0.1);
    EXPECT_EQ(scene.Alive(), 2) << "2.9 s wait 2 s";
}

TEST(WaveSpawner, AnEliminationPassCompletesWhenItsQuotaIsReachedOrPassed)
{
    // With a quota of 3, two kills and a despawn complete KillOrDespawn but not Kill. In the stray
    // row 3 + 2 = 5 deaths are reported, so a test for exactly 3 could miss the end.
    const struct {
        const char* completion;
        int kills;
        int despawns;
        int strayDeaths;
        bool completes;
    } cases[] = {
        {"EliminationKill", 3, 0, 0, true},
        {"EliminationKill", 2, 0, 0, false},
        {"EliminationKill", 2, 1, 0, false},
        {"EliminationKill", 3, 0, 2, true},  // deaths of an earlier pass's spawns overshoot the quota
        {"EliminationKillOrDespawn", 2, 1, 0, true},
    };
    for (const auto& [completion, kills, despawns, strayDeaths, completes] : cases) {
        WaveScene scene(Waves({fmt::format("minMaxSpawns: [3, 3], completeType: {}", completion)}));
        scene.RunSeconds(0.2);
        ASSERT_EQ(scene.Alive(), 3);
        // The list is taken once, while all three are alive. Kills use its front and despawns the
        // entries after them, so no wolf is counted twice.
        const std::vector<Ref<Spawnable>> wolves = scene.SpawnsBelow("/Waves");
        for (int kill = 0; kill < kills; ++kill)
            wolves[static_cast<std::size_t>(kill)]->OnDeath();
        for (int despawn = 0; despawn < despawns; ++despawn)
            wolves[static_cast<std::size_t>(kills + despawn)]->ForceDespawn();
        // Reported with the item's guid alone, as no living wolf belongs to these deaths.
        for (int death = 0; death < strayDeaths; ++death)
            scene.waves->SpawnDied(scene.Item(0).guid);
        scene.RunSeconds(1);
        EXPECT_EQ(scene.Item(0).completed, completes) << completion << " " << kills << "/" << despawns;
        EXPECT_EQ(scene.waves->WaveCompleted(), completes);
    }
}

TEST(WaveSpawner, AFullWorldHoldsBackEvenAnEntryThatIgnoresTheTotal)
{
    WaveScene scene(
        Waves({"itemName: Pack, minMaxSpawns: [2, 2]", "itemName: Strays, startType: Manual, minMaxSpawns: [2, 2]"}));
    scene.RunSeconds(0.5);
    ASSERT_EQ(scene.Alive(), 2);
    // Set once the pack's two wolves are alive, which makes the world exactly full before the
    // strays are allowed to start.
    EldrithSpawner::Instance->_maxSpawns = 2;
    scene.Item(1).spawnInfoData.ignoreTotalSpawns = true;
    scene.waves->AllowWaveToStart("Strays");
    scene.RunSeconds(1);
    // The item has started even though none of its wolves could be placed: a full world delays the
    // spawns, not the start.
    EXPECT_TRUE(scene.Item(1).started);
    EXPECT_EQ(scene.Alive(), 2) << "the world's total is full";

    // Killing the pack takes the total from 2 to 0, which makes room for both strays.
    scene.KillBelow("/Waves");
    scene.RunSeconds(1);
    EXPECT_EQ(scene.Alive(), 2) << "once there is room the strays come";
    EXPECT_EQ(EldrithSpawner::Instance->GetTotalSpawns(""), 0) << "and leave it";
}

TEST(WaveSpawner, AnItemHeldBackByTheClusterTestSpawnsOnceThereIsRoom)
{
    // Two points within a radius of 3 are at most 6 apart, far less than the cluster range of 50.
    // One living wolf therefore blocks any further spawn of the item.
    WaveScene scene(Waves({"minMaxSpawns: [3, 3], clusterRange: 50, spawnRadius: 3, completeType: EliminationKill"}));
    scene.RunSeconds(2);
    EXPECT_EQ(scene.Alive(), 1);
    EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 1u) << "each held-back attempt handed its value back";
    // Each kill makes room for exactly one more wolf, so the quota of 3 is used up one by one and
    // the third death completes the wave.
    for (int wolf = 2; wolf <= 3; ++wolf) {
        scene.KillBelow("/Waves");
        scene.RunSeconds(2);
        EXPECT_EQ(scene.Alive(), 1) << wolf;
        EXPECT_EQ(SpawnerScene::Chances().HeldCount(), 1u);
    }
    scene.KillBelow("/Waves");
    scene.RunSeconds(1);
    EXPECT_TRUE(scene.waves->WaveCompleted());
}

TEST(WaveSpawner, RepeatedItemsChangeTheirQuotaAfterEachPass)
{
    // Both ends move by 3. Decrease gives 2 - 3, held at 0, and 4 - 3 = 1. Increase gives 5 and 7.
    const struct {
        const char* change;
        Vec2 after;
    } cases[] = {
        {"Decrease", {0, 1}},
        {"Increase", {5, 7}},
        {"NoChange", {2, 4}},
    };
    for (const auto& [change, after] : cases) {
        WaveScene scene(Waves({fmt::format("minMaxSpawns: [2, 4], repeatItem: true, repeatChangeType: {}, "
                                           "repeatMinMaxChange: [3, 3]",
                                           change)}));
        // Short enough for one change: a second would already have raised {5, 7} to {8, 10}.
        scene.RunSeconds(0.5);
        EXPECT_EQ(scene.Item(0).minMaxSpawns, after) << change;
        // The quota the item began with is kept apart and does not move with the changes.
        EXPECT_EQ(scene.Item(0).originalMinMaxSpawns, Vec2(2, 4));
    }
}

TEST(WaveSpawner, AnItemWaitsForTheItemItDependsOn)
{
    WaveScene scene(Waves({"itemName: First, minMaxSpawns: [1, 1], completeType: EliminationKill",
                           "itemName: Second, startType: WaveItemComplete, waveItemDependency: First, "
                           "minMaxSpawns: [2, 2]"}));
    scene.RunSeconds(0.5);
    EXPECT_EQ(scene.Alive(), 1);
    // Second's start depends on First's completion, and First's wolf is still alive here.
    EXPECT_FALSE(scene.Item(1).canStart);
    scene.KillBelow("/Waves");
    scene.RunSeconds(0.5);
    EXPECT_TRUE(scene.Item(1).started);
    // First's wolf is dead, so both of these belong to Second.
    EXPECT_EQ(scene.Alive(), 2);
    EXPECT_TRUE(scene.waves->WaveCompleted());
}

TEST(WaveSpawner, ARepeatingWaveTellsItsManagerOnceAtItsLastCompletion)
{
    // Written out in full because the wave has to sit below a manager. Two repeats mean three
    // runs, with half a second between them.
    WaveScene scene(R"(
- name: Level
  components: {WaveManager: {_waves: [/Level/Waves, /Level/Next]}}
  children:
    - name: Waves
      components:
        WaveSpawner:
          _repeatWave: true
          _numberOfRepeats: 2
          _repeatDelay: 0.5
          _waveItems:
            - {spawningTriggerMethod: Auto, clusterRange: 0, minMaxSpawns: [1, 1],
               spawnInfoData: {prefab: !asset templates/wolf, probability: 100}}
    - {name: Next, components: {WaveSpawner: {}}}
)",
                    "/Level/Waves");
    const Ref<WaveManager> manager = scene.At<WaveManager>("/Level");
    scene.RunSeconds(0.3);
    // The first run has finished by now, yet the manager stays on this wave because repeats are
    // still to come.
    EXPECT_EQ(manager->_currentWaveIndex, 0);
    scene.RunSeconds(2);
    EXPECT_EQ(scene.waves->CurrentRepeat(), 2);
    EXPECT_EQ(manager->_currentWaveIndex, 1) << "told at the third completion only";
    EXPECT_TRUE(scene.At("/Level/Next")->IsActive());
    // One wolf from each of the three runs, as none was killed.
    EXPECT_EQ(scene.Alive(), 3);
}

TEST(WaveSpawner, AWaveRunsOnlyInItsTimeOfDayAndResetsOnRequest)
{
    WaveScene scene(Waves({"minMaxSpawns: [1, 1]"}, "_timeOfDay: Never"));
    scene.RunSeconds(0.5);
    EXPECT_FALSE(scene.waves->WaveStarted());
    EXPECT_EQ(scene.Alive(), 0);

    // With no window set the wave may run at once, so the same scene goes from held back to
    // complete.
    scene.waves->_timeOfDay.clear();
    scene.RunSeconds(0.5);
    EXPECT_TRUE(scene.waves->WaveCompleted());
    scene.waves->ResetWave(true);
    EXPECT_FALSE(scene.waves->WaveCompleted());
    EXPECT_FALSE(scene.Item(0).started);
    // The reset also gives the item back its permission to start, without which the wave could not
    // run again.
    EXPECT_TRUE(scene.Item(0).canStart);
    scene.RunSeconds(0.5);
    // The wolf of the first run outlives the reset, and the second run adds another.
    EXPECT_EQ(scene.Alive(), 2) << "the reset wave runs again";
}

}  // namespace
}  // namespace Quorvath
