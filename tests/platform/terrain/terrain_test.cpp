/*
 * Checks a terrain built from scene text for its bounds, heights and layer weights at world
 * points, and that a grid with uneven rows is refused.
 */
#include "platform/terrain/terrain.h"

#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(Terrain, GivesHeightsAndPaintedWeights)
{
    TestScene scene;
    scene.Provide("assets/land", R"(
type: TerrainData
size: [100, 50]
weightResolution: 1000
heights: [[0, 4, 4], [2, 6, -2]]
layers:
  - name: Grass
  - {name: Sand, patches: [{center: [20, 20], size: [20, 10], fade: 10}]}
  - {name: Rock, patches: [{center: [20, 20], radius: 2, strength: 0.75}]}
)");
    scene.Load("- {name: Land, position: [-10, 1, 0], components: {Terrain: {data: !asset assets/land}}}");
    ASSERT_EQ(Terrain::Active().size(), 1U);
    const Ref<Terrain> terrain = Terrain::Active()[0];

    EXPECT_TRUE(IsNear(terrain->WorldBounds().Min(), {-10, -1, 0}));
    EXPECT_TRUE(IsNear(terrain->WorldBounds().Max(), {90, 7, 50}));
    // This is local x 25 and z 12.5: halfway between columns the rows give 2 and 4, a quarter of
    // the way between them is 2.5, and the object's own 1 makes 3.5.
    EXPECT_FLOAT_EQ(terrain->HeightAt({15, 0, 12.5f}), 3.5f);
    EXPECT_FLOAT_EQ(terrain->HeightAt({500, 0, 500}), -1);
    EXPECT_FLOAT_EQ(terrain->HeightAt({std::nanf(""), 0, 0}), 1);

    // Later layers cover earlier ones: Rock's 0.75 leaves Sand 0.25 at the centre. At local x 32.5
    // Sand is 2.5 past its edge at 30, so a fade of 10 leaves it 0.75 and Grass gets the rest.
    const std::pair<Vec3, Vec3> cases[] = {{{10, 0, 20}, {0, 0.25f, 0.75f}},
                                           {{15, 0, 20}, {0, 1, 0}},
                                           {{22.5f, 0, 20}, {0.25f, 0.75f, 0}},
                                           {{-500, 0, 900}, {1, 0, 0}}};
    std::vector<float> weights;
    for (const auto& [point, expected] : cases) {
        terrain->WeightsAt(point, weights);
        ASSERT_EQ(weights.size(), 3U);
        EXPECT_TRUE(IsNear({weights[0], weights[1], weights[2]}, expected, 0.01f));
    }

    terrain->Owner().SetActive(false);
    EXPECT_TRUE(Terrain::Active().empty());
}

TEST(Terrain, RefusesARaggedGrid)
{
    TestScene scene;
    const auto data = MakeAsset<TerrainData>();
    data->heights = {{0, 0, 0}, {0, 0}};
    EXPECT_THROW(data->AfterLoad(), GameError);
}

}  // namespace
}  // namespace Quorvath
