#include "enemy_spawner/spawner_settings.h"

#include "enemy_spawner/drop_rate.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "support/test_scene.h"

namespace Halvenpike {
namespace {

constexpr std::string_view Gang = "AIPrefab: {AIPrefab: [{AIPrefab: !asset templates/thug}]}";

/// A spawner "/Den" with those fields and the shortest countdown, far from the player.
Ref<vSpawnerSettings> LoadDen(TestScene& scene, std::string_view fields)
{
    scene.Provide("templates/thug", "{name: Thug, components: {MeleeAi: {}}}");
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
    const std::vector<vFsmAI> rows = {{{}, 0}, {{}, 100}, {{}, 10}, {{}, 50}, {{}, 50}};
    const struct {
        int draw, index;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {49, 2}, {50, 3}, {99, 3}};
    for (const auto& [draw, index] : cases)
        EXPECT_EQ(DropRateIndex(rows, draw), index) << draw;
}

TEST(EnemySpawner, ReportsAMistakeOnceAndSpawnsNothing)
{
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
    scene.RunFrames(2);
    for (const vFsmAI& entry : den->PoolingSpawnedList)
        entry.AIPrefab->Get<AiController>()->SetDead(true);
    scene.RunFrames(1);
    Destroy(den->PoolingSpawnedList[0].AIPrefab);
    scene.RunSeconds(11);
    EXPECT_EQ(scene.TakeErrors("a pooled object was destroyed"), 1);
    EXPECT_EQ(den->spawned, 1);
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
    EXPECT_NEAR(counts[0], 1000, 100);
    EXPECT_NEAR(counts[2], 500, 100);
}

TEST(EnemySpawner, ARejectedTerrainPointKeepsTheLastPosition)
{
    TestScene scene;
    const auto den = LoadDen(scene, "SpawnPosition: TerrainBiome, TerrainData: /Hill, possibleTreeSites: [[1, 0, 2]], "
                                    "AttitudeToStartPlacing: 6, AttitudeToStopPlacing: 7");
    den->NewPosition();
    EXPECT_TRUE(IsNear(den->objectPosition, {1, 7, 2}));
    den->possibleTreeSites = {{3, 0, 4}};
    den->placing = vPlacingSetting::UseMaximumThresholdOnly;
    den->NewPosition();
    EXPECT_TRUE(IsNear(den->objectPosition, {1, 7, 2}));
}

}  // namespace
}  // namespace Halvenpike
