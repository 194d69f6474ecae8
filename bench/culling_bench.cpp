/*
 * Times two culling passes, one over renderers and one over animators, by calling the manager's
 * OnFrame directly, which keeps the rest of the game's frame out of the result. Both benchmarks
 * scatter their objects around the origin and run one whole frame before the timing.
 */
#include "bench_game.h"
#include "game/rendering/animator_culling.h"
#include "game/rendering/frustum_culling.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"

namespace Quorvath {
namespace {

// Makes an object at a random place within the radius. The circle's x and y become x and z, so all
// objects lie at height 0.
Ref<Object> Scattered(float radius)
{
    const Ref<Object> object = Object::Create("Thing");
    const Vec2 place = Random().InsideUnitCircle() * radius;
    object->SetPosition({place.x, 0, place.y});
    return object;
}

/// One check of that many objects, all around the camera.
void CullingCheck(benchmark::State& state)
{
    BenchGame game(state);
    game.Load("objects: [{name: Eye, tag: MainCamera, components: {Camera: {}, FrustumCulling: {runEveryFrames: 0}}}]");
    for (int count = 0; count < state.range(0); ++count) {
        const Ref<Object> object = Scattered(200);
        object->Add<MeshRenderer>();
        object->Add<FrustumCulling::Culled>()->BuildEdges();
    }
    game.RunFrame();

    for (auto _ : state)
        FrustumCulling::instance->OnFrame();
}

/// One pass over that many animators, whose order has changed altogether since the last.
void AnimatorTiers(benchmark::State& state)
{
    constexpr float Radius = 40;

    BenchGame game(state);
    game.Load("objects: [{name: Eye, components: {Camera: {}, AnimatorCullingManager: {}}}]");
    for (int count = 0; count < state.range(0); ++count) {
        const Ref<Object> object = Scattered(Radius);
        object->Add<Animator>();
        object->Add<AnimatorCulling>();
    }
    game.RunFrame();

    const auto manager = Find<AnimatorCullingManager>();
    for (auto _ : state) {
        // Writing the new distances, each from 0 to 40, happens inside the timing and is part of
        // the result.
        for (const Ref<AnimatorCulling>& culling : manager->_cullingList)
            culling->_distance = Random().Value() * Radius;
        // No game frame runs in this loop, so the clock stands still. Without the reset the
        // manager would see no time gone by since its last pass.
        manager->_lastUpdateTime = 0;
        manager->OnFrame();
    }
}

BENCHMARK(CullingCheck)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(AnimatorTiers)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvath
