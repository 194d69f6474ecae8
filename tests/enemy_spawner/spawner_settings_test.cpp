/*
 * Runs a spawner in small scenes and checks what it makes, counts and reports. LoadDen builds the
 * scene; a test then lets time pass or calls the spawner directly, kills or destroys what it made,
 * and reads its counters and events. The count in spawned falls when a follower dies and rises
 * again when one is made or revived. Spawned objects are found by their path below the spawner.
 */
#include "enemy_spawner/spawner_settings.h"

#include <set>

#include "enemy_spawner/drop_rate.h"
#include "enemy_spawner/object_pooling.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "support/test_scene.h"

namespace Halvenpike {
namespace {

constexpr std::string_view Gang = "AIPrefab: {AIPrefab: [{AIPrefab: !asset templates/thug}]}";

/// A spawner "/Den" with those fields and the shortest countdown, far from the player.
Ref<vSpawnerSettings> LoadDen(TestScene& scene, std::string_view fields)
{
    // The template is provided before the scene loads, because the fields may refer to it.
    scene.Provide("templates/thug", "{name: Thug, components: {MeleeAi: {}}}");
    // Doubled braces come out single after formatting, and the one plain pair takes the fields.
    // Hill's terrain lies at height 7, which the position tests rely on.
    scene.Load(fmt::format(R"(
- {{name: Player, tag: Player, position: [0, 0, 500]}}
- {{name: Hill, position: [-50, 7, -50], components: {{Terrain: {{data: {{}}}}}}}}
- {{name: Den, components: {{vSpawnerSettings: {{minutes: 0, DisableAIOnRadiusDetection: false, {}}}}}}}
)",
                           fields));
    return scene.At<vSpawnerSettings>("/Den");
}

TEST(DropRate, PicksTheLargestRateNotAboveTheDraw)
{
    // A draw of 9 is below 10 and 50 and gives row 1 with rate 100, not row 0 with rate 0. A draw
    // of 49 still gives row 2 with rate 10. From 50 on, the first of the two equal rows wins:
    // index 3, not 4.
    const std::vector<vFsmAI> rows = {{{}, 0}, {{}, 100}, {{}, 10}, {{}, 50}, {{}, 50}};
    const struct {
        int draw, index;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}, {99, 3}};
    for (const auto& [draw, index] : cases)
        EXPECT_EQ(DropRateIndex(rows, draw), index) << draw;
}

TEST(EnemySpawner, ReportsAMistakeOnceAndSpawnsNothing)
{
    // The first row names no SpawnPosition, so its expected error also pins the default, which is
    // manual points.
    const struct {
        std::string fields;
        std::string_view cause;
    } cases[] = {
        {std::string(Gang), "the list of manual points"},
        {fmt::format("SpawnPosition: TerrainBiome, {}", Gang), "the list of terrain points"},
        {"SpawnPosition: Automatic, MaxSpawn: 3, AIPrefab: {}", "the group"},
        {"SpawnPosition: Automatic, UsePoolingsystem: Object_Pooling", "the group"},
        {"SpawnPosition: Automatic, SpawnType: Kit_Item", "the item table is empty"},
        {"SpawnPosition: Automatic, TypeSpawn: WavesSpawner, WavesSpawnerAmount: 1", "Waves has fewer rows"},
    };
    for (const auto& [fields, cause] : cases) {
        TestScene scene;
        const auto den = LoadDen(scene, fields);
        // Half a minute is far longer than the countdown, so a count of one shows that the error
        // is not repeated on later attempts.
        scene.RunSeconds(30);
        EXPECT_EQ(scene.TakeErrors(fmt::format("/Den (vSpawnerSettings): {}", cause)), 1) << fields;
        EXPECT_EQ(den->spawned, 0) << fields;
    }
}

TEST(EnemySpawner, RefillsWhatIsLeftOfAPoolThatLostAnObject)
{
    TestScene scene;
    const auto den = LoadDen(scene, "SpawnPosition: Automatic, UsePoolingsystem: Object_Pooling, MaxSpawn: 2, "
                                    "AIPrefab: {UseDropRate: false, AIPrefab: [{AIPrefab: !asset templates/thug}]}");
    // By now the pool holds both objects, so the loop below kills two enemies.
    scene.RunFrames(2);
    for (const vFsmAI& entry : den->PoolingSpawnedList)
        entry.AIPrefab->Get<AiController>()->SetDead(true);
    // The deaths are handled while both objects still exist; only then does one of them vanish
    // from the pool.
    scene.RunFrames(1);
    Destroy(den->PoolingSpawnedList[0].AIPrefab);
    scene.RunSeconds(11);
    EXPECT_EQ(scene.TakeErrors("a pooled object was destroyed"), 1);
    // Only the surviving object can come back, so the count is 1 although MaxSpawn is 2.
    EXPECT_EQ(den->spawned, 1);
}

TEST(EnemySpawner, APoolEnemyRevivedWhileItStillLiesStaysUp)
{
    TestScene scene;
    const auto den =
        LoadDen(scene, fmt::format("SpawnPosition: Automatic, UsePoolingsystem: Object_Pooling, {}", Gang));
    scene.RunFrames(2);
    const auto thug = scene.At<AiController>("/Den/Thug");
    thug->Hurt(100);
    scene.RunSeconds(1);
    // Revives the thug one second after its death. If anything from that death were still pending,
    // it would switch the object off during the 4.5 seconds that follow.
    den->spawnObjects();
    scene.RunSeconds(4.5);
    EXPECT_TRUE(thug->Owner().IsActiveSelf());
    EXPECT_TRUE(thug->IsControllerEnabled());
    EXPECT_FALSE(thug->Owner().Get<vObjectPooling>()->onDeadAI);
    EXPECT_EQ(den->spawned, 1);
}

TEST(EnemySpawner, EachCrossingOfTheRadiusRaisesOneEvent)
{
    // The radius is measured from where enemies appear: the spawner itself, the manual point, or
    // the zone's point.
    const struct {
        std::string fields;
        Vec3 centre;
    } cases[] = {
        {fmt::format("SpawnPosition: Automatic, {}", Gang), {0, 0, 0}},
        {fmt::format("TransfornManualPositionSpawn: [/Hill], {}", Gang), {-50, 7, -50}},
        {fmt::format("SpawnPosition: MultipleZones, ZoneToSpawn: [{{TransfornZonePositionSpawn: /Hill, {}}}]", Gang),
         {-50, 7, -50}},
    };
    for (const auto& [fields, centre] : cases) {
        // The counters are declared before the scene so that they outlive the spawner, whose
        // handlers refer to them.
        int entered = 0;
        int left = 0;
        TestScene scene;
        const auto den = LoadDen(scene, fields);
        den->onPlayerEnterRadiusAreaSpawner.Add([&entered] { ++entered; });
        den->onPlayerExitRadiusAreaSpawner.Add([&left] { ++left; });
        const Ref<Object> player = scene.At("/Player");
        // The default radius lies between 79.5 and 81. Moving from 79 to 79.5 stays inside and
        // moving from 81 to 200 stays outside, so neither adds an event; the return to 79 raises a
        // second entry.
        const struct {
            float distance;
            int entered, left;
        } walk[] = {{79, 1, 0}, {79.5f, 1, 0}, {81, 1, 1}, {200, 1, 1}, {79, 2, 1}};
        for (const auto& [distance, enteredSoFar, leftSoFar] : walk) {
            player->SetPosition(centre + Vec3(0, 0, distance));
            scene.RunFrames(2);
            EXPECT_EQ(entered, enteredSoFar) << fields << " at " << distance;
            EXPECT_EQ(left, leftSoFar) << fields << " at " << distance;
        }
    }
}

TEST(EnemySpawner, ARandomBatchStaysBelowItsBound)
{
    for (const int bound : {1, 2, 5}) {
        TestScene scene;
        const auto den = LoadDen(
            scene, fmt::format("SpawnPosition: Automatic, RandomMaxSpawner: true, MaxSpawn: {}, {}", bound, Gang));
        std::set<int> counts;
        for (int batch = 0; batch < 100; ++batch) {
            // Clearing the count lets each batch start as if nothing had been spawned yet.
            den->spawned = 0;
            den->GetPooledObject();
            counts.insert(den->objectsToCreate);
        }
        // The bound itself is never drawn, and a batch holds at least one: 5 gives 1 to 4, 2 gives
        // only 1, and 1 gives 1 too, not 0. With a hundred batches, an even draw would practically
        // never miss one of four values.
        const std::set<int> expected = bound == 5 ? std::set{1, 2, 3, 4} : std::set{1};
        EXPECT_EQ(counts, expected) << bound;
    }
}

TEST(EnemySpawner, TheWavesEndWhenTheLastFollowerDiesWhileTheBossLives)
{
    // Declared before the scene, since the handler added below refers to it.
    int ends = 0;
    TestScene scene;
    scene.Provide("templates/chief", "{name: Chief, components: {MeleeAi: {}}}");
    const auto den = LoadDen(scene, R"(SpawnPosition: Automatic, DestroyGameObject: true,
        TypeSpawn: WavesSpawner, WavesSpawnerAmount: 2,
        Waves: [{AIPrefab: {AIPrefab: [{AIPrefab: !asset templates/thug}]}},
                {AIPrefab: {AIPrefab: [{AIPrefab: !asset templates/thug}], Boss: true,
                            AIBoss: {AIPrefab: !asset templates/chief, Amount: 1}}}])");
    den->onWaveEnd.Add([&ends] { ++ends; });
    for (int wave = 1; wave <= 2; ++wave) {
        scene.RunSeconds(6);
        EXPECT_EQ(den->ControlWave, wave);
        // Checked while the wave's thug is alive, so neither the end of the first wave nor the
        // start of the last may raise the event.
        EXPECT_EQ(ends, 0);
        scene.At<AiController>("/Den/Thug")->Hurt(100);
        scene.RunFrames(2);
    }
    EXPECT_EQ(ends, 1);
    // The boss does not count as spawned, so the count reaches 0 while it lives.
    EXPECT_EQ(den->spawned, 0);
    const auto chief = scene.At<AiController>("/Den/Chief");
    EXPECT_FALSE(chief->IsDead());
    // The boss's death after the end must not raise the event a second time.
    chief->Hurt(100);
    scene.RunSeconds(30);
    EXPECT_EQ(ends, 1);
}

TEST(EnemySpawner, OnlyKeepMaxSpawnRefillsAfterOneDeath)
{
    for (const bool keeps : {false, true}) {
        TestScene scene;
        const auto den =
            LoadDen(scene, fmt::format("SpawnPosition: Automatic, MaxSpawn: 3, KeepMaxSpawn: {}, {}", keeps, Gang));
        scene.RunSeconds(6);
        scene.At<AiController>("/Den/Thug")->SetDead(true);
        scene.RunSeconds(6);
        // Three were made and one died. Without KeepMaxSpawn the gap stays open and 2 remain.
        EXPECT_EQ(den->spawned, keeps ? 3 : 2);
    }
}

TEST(EnemySpawner, FavoursTheFirstManualPoint)
{
    TestScene scene;
    const auto den = LoadDen(scene, "TransfornManualPositionSpawn: [/Player, /Hill, /Den]");
    std::array<int, 3> counts{};
    for (int draw = 0; draw < 2000; ++draw) {
        den->NewPosition();
        ++At(counts, den->indexOfDestination);
    }
    // The first point gets half the draws and the others a quarter each. For 2000 independent
    // draws the standard deviation is about 22, so a margin of 100 leaves chance failures very
    // rare.
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[2], 500, 100);
}

TEST(EnemySpawner, ARejectedTerrainPointKeepsTheLastPosition)
{
    TestScene scene;
    // The site gives only x and z; the height comes from the terrain. At 7 it equals the upper
    // limit, which still counts as inside.
    const auto den = LoadDen(scene, "SpawnPosition: TerrainBiome, TerrainData: /Hill, possibleTreeSites: [[1, 0, 2]], "
                                    "AttitudeToStartPlacing: 6, AttitudeToStopPlacing: 7");
    den->NewPosition();
    EXPECT_TRUE(IsNear(den->objectPosition, {1, 7, 2}));
    den->possibleTreeSites = {{3, 0, 4}};
    // Under this rule the same height of 7 is refused, so the new site must leave objectPosition
    // as the first call set it.
    den->placing = vPlacingSetting::UseMaximumThresholdOnly;
    den->NewPosition();
    EXPECT_TRUE(IsNear(den->objectPosition, {1, 7, 2}));
}

}  // namespace
}  // namespace Halvenpike
