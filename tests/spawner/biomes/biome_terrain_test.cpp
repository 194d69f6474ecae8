/*
 * Checks which points a biome takes in, judged by its height range and its texture, volume and
 * layer rules. All tests but the first build on SnowField, which gives a terrain, a pond and a
 * biome without rules. They write rule lists straight into the biome's fields and ask IsInBiome,
 * and a new list counts from the next call on, with no frame run in between.
 */
#include "spawner/biomes/biome_terrain.h"

#include <fmt/format.h>

#include "platform/physics/collider.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

using FilterClause = EldrithSpawnerTypes::FilterClause;
using FilterRule = EldrithSpawnerTypes::FilterRule;

/// A 10 by 10 terrain of three layers whose last one, "Snow", lies over the whole of it with the given weight.
Ref<BiomeTerrain> SnowField(TestScene& scene, float snow)
{
    scene.Provide("assets/field", fmt::format(R"(
type: TerrainData
size: [10, 10]
weightResolution: 4
layers: [{{name: Grass}}, {{name: Sand}}, {{name: Snow, patches: [{{center: [5, 5], size: [20, 20], strength: {}}}]}}]
)",
                                              snow));
    // The pond is a box of side 2 around (5, 9, 5), so it spans heights 8 to 10 and 4 to 6 in x
    // and z.
    scene.Load(R"(
- {name: Field, components: {Terrain: {data: !asset assets/field}}}
- {name: Pond, position: [5, 9, 5], components: {BoxCollider: {size: [2, 2, 2], isTrigger: true}}}
- {name: Biome, components: {BiomeTerrain: {_biomeName: Tundra}}}
)");
    return scene.At<BiomeTerrain>("/Biome");
}

TEST(SpawnerBiomes, ABiomeWithoutRulesHoldsEveryPointWithinItsHeights)
{
    TestScene scene;
    const Ref<BiomeTerrain> biome = scene.Add<BiomeTerrain>();
    EXPECT_TRUE(biome->IsInBiome({1e5f, -1e5f, 3}));
    // The default range takes in its upper end: 1000 is inside, 1000.5 is not.
    biome->_useElevationRange = true;
    EXPECT_TRUE(biome->IsInBiome({0, 1000, 0}));
    EXPECT_FALSE(biome->IsInBiome({0, 1000.5f, 0}));
    EXPECT_FALSE(biome->IsInBiome({0, -0.5f, 0}));
}

TEST(SpawnerBiomes, AllTextureRulesMustHold)
{
    const struct {
        float snow;
        bool inside;
    } cases[] = {{0.6f, true}, {0.5f, false}, {0, false}};
    for (const auto& [snow, inside] : cases) {
        TestScene scene;
        const Ref<BiomeTerrain> biome = SnowField(scene, snow);
        // The 2 picks the third layer, Snow. A weight equal to the threshold meets neither kind of
        // rule: 0.5 fails the include rule here and the exclude rule below.
        biome->_textureRules = {{2, FilterRule::Include, 0.5f}};
        EXPECT_EQ(biome->IsInBiome({5, 0, 5}), inside) << snow;

        biome->_textureRules = {{2, FilterRule::Exclude, 0.5f}};
        EXPECT_EQ(biome->IsInBiome({5, 0, 5}), snow < 0.5f) << snow;
    }
    TestScene scene;
    const Ref<BiomeTerrain> biome = SnowField(scene, 1);
    biome->_textureRules = {{2, FilterRule::Include, 0.5f}};
    EXPECT_FALSE(biome->IsInBiome({50, 0, 5})) << "no terrain there";
    biome->_useMeshTerrain = true;
    EXPECT_TRUE(biome->IsInBiome({50, 0, 5})) << "a mesh terrain has no layers to ask";
}

TEST(SpawnerBiomes, AnyTextureRuleMaySuffice)
{
    TestScene scene;
    const Ref<BiomeTerrain> biome = SnowField(scene, 0.1f);
    biome->_filterClause = FilterClause::Any;
    biome->_textureRules = {{0, FilterRule::Include, 0.95f}, {2, FilterRule::Exclude, 0.2f}};
    // The point at height 0 lies far below the pond, so this rule alone would refuse it.
    biome->_volumeRules = {{FilterRule::Include, scene.At<Collider>("/Pond"), 2}};
    EXPECT_TRUE(biome->IsInBiome({5, 0, 5})) << "the exclude rule holds, and the volume is not asked";

    biome->_textureRules = {{2, FilterRule::Include, 0.9f}};
    biome->_volumeRules.clear();
    EXPECT_FALSE(biome->IsInBiome({5, 0, 5}));
    // The pond stands over the same x and z as the point, so its layer decides: the rule fails
    // until the pond is put on Water.
    biome->_layerRules = {{FilterRule::Include, "Water"}};
    EXPECT_FALSE(biome->IsInBiome({5, 0, 5}));
    scene.At("/Pond")->SetLayer(Layers::Water);
    EXPECT_TRUE(biome->IsInBiome({5, 0, 5})) << "a layer below that is included decides";
}

TEST(SpawnerBiomes, VolumesHoldPointsNoDeeperThanTheirDepth)
{
    TestScene scene;
    const Ref<BiomeTerrain> biome = SnowField(scene, 0);
    const Ref<Collider> pond = scene.At<Collider>("/Pond");
    // The top is at 10, so a depth of 2 reaches down to 8, end included. Height 7 is too deep, and
    // x = 8 is beside the box.
    biome->_volumeRules = {{FilterRule::Include, pond, 2}};
    EXPECT_TRUE(biome->IsInBiome({5, 10, 5}));
    EXPECT_TRUE(biome->IsInBiome({5, 8, 5}));
    EXPECT_FALSE(biome->IsInBiome({5, 7, 5}));
    EXPECT_FALSE(biome->IsInBiome({8, 9, 5}));

    biome->_volumeRules = {{FilterRule::Exclude, pond, 0.5f}};
    EXPECT_TRUE(biome->IsInBiome({8, 9, 5})) << "outside the excluded volume";
    EXPECT_FALSE(biome->IsInBiome({5, 8.5f, 5}));
    biome->_volumeRules = {{FilterRule::Exclude, nullptr, 0.5f}, {FilterRule::Include, pond, 2}};
    EXPECT_TRUE(biome->IsInBiome({5, 9, 5})) << "a missing volume is passed over";
    // With the empty rule passed over, no rule is left that holds, so the point is refused even
    // though the rule is an exclude one.
    biome->_volumeRules = {{FilterRule::Exclude, nullptr, 0.5f}};
    EXPECT_FALSE(biome->IsInBiome({5, 8.5f, 5})) << "a rule that names no volume holds nowhere";
}

}  // namespace
}  // namespace Quorvath
