#include "bench_game.h"
#include "platform/content/library.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/pool_manager_eldrith.h"

namespace Quorvath {
namespace {

/// One spawn and one despawn through the pool manager while that many instances of the same template are alive, with
/// the global services in the scene and their debug mode off.
void PoolCycle(benchmark::State& state)
{
    BenchGame game(state);
    game.Provide("templates/deer", R"(
name: Deer
components: {SphereCollider: {isTrigger: true}, Spawnable: {_requiresNavMesh: false}}
children: [{name: Body}, {name: Antlers}]
)");
    game.Provide("assets/forest", "type: EldrithSpawnerDatabase\n");
    game.Load(R"(
objects:
  - {name: Global, components: {EldrithGlobal: {}}}
  - {name: Pools, components: {PoolManager_Eldrith: {}}}
)");
    const auto alive = static_cast<int>(state.range(0));
    const Ref<Object> deer = LoadAsset<Object>("templates/deer");
    constexpr int Spare = 2;
    PoolManager_Eldrith::Instance->AddPoolItem(deer, alive + Spare, LoadAsset<EldrithSpawnerDatabase>("assets/forest"));
    game.RunFrame();

    IPoolManager& pools = *PoolManager_Eldrith::Instance;
    for (int count = 0; count < alive; ++count)
        pools.Spawn(deer, {static_cast<float>(count), 0, 0}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1));
    if (pools.GetActiveSpawns().at(deer).size() != static_cast<std::size_t>(alive))
        state.SkipWithError("the pool did not fill");

    for (auto _ : state) {
        const Ref<Object> spawned = pools.Spawn(deer, {0, 0, 5}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1));
        pools.Despawn(spawned);
    }
}
BENCHMARK(PoolCycle)->Arg(50)->Arg(1000);

}  // namespace
}  // namespace Quorvath
