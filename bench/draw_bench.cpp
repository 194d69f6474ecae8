#include <array>
#include <span>

#include "app/desktop/offscreen.h"
#include "bench_game.h"
#include "game/rendering/frustum_culling.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/render/quality.h"
#include "platform/scene/find.h"

namespace Quorvath {
namespace {

/// Times whole frames of the loaded scene, picture included, on the quality level that the benchmark's argument gives.
void MeasureDrawing(benchmark::State& state, BenchGame& game)
{
    Quality::Get().SetLevel(static_cast<int>(state.range(0)));
    Desktop::Offscreen offscreen;
    int drawCalls = offscreen.Draw();
    for ([[maybe_unused]] auto frame : state) {
        game.RunFrame();
        drawCalls = std::max(drawCalls, offscreen.Draw());
    }
    state.counters["drawCalls"] = drawCalls;
}

/// A view down a lamplit street of a town of 400 by 400 m and 2,000 renderers.
void DrawBlocks(benchmark::State& state)
{
    constexpr int BlocksInARow = 20;
    constexpr float BlockSide = 20;

    BenchGame game(state);
    game.Provide("block", R"(
components:
  MeshRenderer:
    mesh:
      parts:
        - {size: [11, 15, 11], at: [0, 7.5, 0], color: "#e3cfa8"}
        - {shape: Quad, rotation: [90, 0, 0], at: [-4, 2, 5.53], repeat: [4, 5, 1], step: [2.6, 2.8, 0], mirror: Z, nightGlow: 1}
        - {shape: Quad, rotation: [90, 90, 0], at: [5.53, 2, -4], repeat: [1, 5, 4], step: [0, 2.8, 2.6], mirror: X, nightGlow: 1}
children:
  - components: {MeshRenderer: {mesh: {parts: [{size: [15, 0.3, 15]}]}}}
  - {position: [7, 3, 3], components: {MeshRenderer: {mesh: {parts: [{shape: Sphere, size: [3, 3, 3]}]}}}}
  - {position: [-7, 5, 0], components: {Light: {}, Halo: {}, MeshRenderer: {mesh: {parts: [{shape: Cylinder}]}}}}
  - {position: [9, 1, 0], components: {MeshRenderer: {materials: [{}], mesh: {parts: [{shape: Capsule, size: [1, 2, 1]}]}}}}
)");
    game.Load(R"(
objects:
  - {position: [210, 2.5, 60], components: {Camera: {}}}
  - components: {Terrain: {data: {size: [400, 400], layers: [{color: "#55585f"}]}}}
)");
    for (int block = 0; block < BlocksInARow * BlocksInARow; ++block)
        Instantiate(LoadAsset<Object>("block"), Vec3(block % BlocksInARow, 0, block / BlocksInARow) * BlockSide, {});
    MeasureDrawing(state, game);
}

/// Stands copies of some templates in ranks ahead of a point.
void Muster(std::span<const char* const> kinds, int count, int abreast, Vec3 first, Vec3 spacing)
{
    for (int index = 0; index < count; ++index) {
        Instantiate(LoadAsset<Object>(At(kinds, index % Count(kinds))),
                    first + Vec3(index % abreast, 0, index / abreast) * spacing, {});
    }
}

/// The player's view up the main street, with 50 people and 15 cars of the traffic in it, each made one mesh.
void DrawCity(benchmark::State& state)
{
    constexpr std::array People{"templates/people/civilian", "templates/people/shopper", "templates/people/clerk",
                                "templates/people/tourist", "templates/animals/dog"};
    constexpr std::array Cars{"templates/population/traffic/taxi_1",    "templates/population/traffic/taxi_2",
                              "templates/population/traffic/taxi_3",    "templates/population/traffic/suv_1",
                              "templates/population/traffic/suv_2",     "templates/population/traffic/van_1",
                              "templates/population/traffic/van_2",     "templates/population/traffic/tanker",
                              "templates/population/traffic/office_car"};
    // The last car's turn at the baker comes this long after it starts.
    constexpr double AllCombined = 7;

    BenchGame game(state);
    Scenes::Get().LoadNow("MyMainScene");
    Find<PlayerController>()->Owner().SetPosition({-8, 0, -14});
    Muster(People, 50, 2, {-8, 0, -6}, {16, 0, 3});
    Muster(Cars, 15, 2, {-2, 0, 10}, {4, 0, 12});
    game.RunSeconds(AllCombined);
    MeasureDrawing(state, game);
    // The meshes that the culling switches: the bus's, the mustered cars' and those of any traffic already out.
    state.counters["culling"] = static_cast<double>(FrustumCulling::instance->objectsList.size());
}

BENCHMARK(DrawCity)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(DrawBlocks)->DenseRange(0, 3)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvath
