/*
 * Times frames of a crowd of melee AIs on one flat ground with a player in the middle. The ground
 * and player get a frame to themselves before the crowd is scattered, and three seconds pass
 * untimed before the measurement.
 */
#include "bench_game.h"
#include "platform/content/library.h"
#include "platform/core/random.h"

namespace Quorvath {
namespace {

/// A frame of 1/30 s with that many AIs on the mesh, wandering or, when they see the player, attacking.
void AiFrame(benchmark::State& state)
{
    // The ground reaches 100 from the centre, so this keeps the AIs at least 5 from its edge.
    constexpr float HalfWidth = 95;
    constexpr Microseconds FrameLength = 33'333;

    BenchGame game(state);
    game.Provide("templates/thug", R"(
layer: Enemy
components:
  CapsuleCollider: {height: 1.8, radius: 0.35, center: [0, 0.9, 0]}
  NavAgent: {}
  MeleeAi: {patrolStyle: Wander}
  AiStateMachine: {noticedTags: [Player]}
)");
    // The ground box is 1 high and centred at -0.5, which puts its top at 0, where the AIs are
    // placed. The player is immortal so that attacks cannot take him out of the run.
    game.Load(R"(
objects:
  - {name: Ground, position: [0, -0.5, 0], components: {BoxCollider: {size: [200, 1, 200]}, NavSurface: {}}}
  - {name: Player, tag: Player, layer: Player, components: {CharacterBody: {center: [0, 1, 0]}, PlayerController: {isImmortal: true}}}
)");
    game.RunFrame();
    for (int count = 0; count < state.range(0); ++count) {
        const Vec2 place = Random().InsideUnitCircle() * HalfWidth;
        Instantiate(LoadAsset<Object>("templates/thug"), {place.x, 0, place.y}, {});
    }
    game.RunSeconds(3);

    for (auto _ : state)
        game.RunFrame(FrameLength);
}

BENCHMARK(AiFrame)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvath
