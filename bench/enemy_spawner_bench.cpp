/*
 * Times the frame callback of a spawn zone that is already full, so the result is the upkeep of
 * its living enemies and not the spawning.
 */
#include "bench_game.h"
#include "enemy_spawner/zone_position.h"

namespace Quorvath {
namespace {

/// A zone's frame with that many living enemies, about half of them beyond the radius.
void ZoneSpawnerFrame(benchmark::State& state)
{
    BenchGame game(state);
    game.Provide("templates/thug", "{components: {CapsuleCollider: {}, MeleeAi: {}, AiStateMachine: {}}}");
    // The text goes through fmt, hence the doubled braces; the one single pair, at MaxSpawn, takes
    // the benchmark's argument.
    game.Load(fmt::format(R"(
objects:
  - {{name: Player, tag: Player}}
  - {{name: Zone}}
  - name: Spawner
    components:
      vSpawnerSettings:
        SpawnPosition: MultipleZones
        GenerateAIOnRadiusAreaSpawner: true
        TimeToFirtSpawn: true
        MaxSpawn: {}
        ZoneToSpawn:
          - TransfornZonePositionSpawn: /Zone
            ZoneRadius: 100
            AIPrefab: {{AIPrefab: [{{AIPrefab: !asset templates/thug}}]}}
)",
                          state.range(0)));
    // The zone fills during ordinary frames. If it has not reached MaxSpawn by then, the run is
    // voided, as its result would stand for another number of enemies.
    game.RunSeconds(3);
    const auto zone = Find<Halvenpike::vZonePosition>();
    if (zone->spawned != state.range(0))
        state.SkipWithError("the zone did not fill");

    // No game frame runs here, only the zone's own callback.
    for (auto _ : state)
        zone->OnFrame();
}

BENCHMARK(ZoneSpawnerFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvath
