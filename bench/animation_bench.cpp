/*
 * Times whole frames in which a looping clip swings the limbs of a crowd of figures, among 2,000
 * buildings that stand there for both crowd sizes. The clip and templates are put together as YAML
 * text first, and the copies are all made before the timing.
 */
#include "bench_game.h"
#include "platform/content/library.h"

namespace Quorvath {
namespace {

/// A frame of walking figures, each of twelve limbs, in a city of 2,000 renderers.
void AnimatedFigures(benchmark::State& state)
{
    constexpr int Limbs = 12;
    constexpr int Buildings = 2000;

    std::string tracks;
    std::string children;
    for (int limb = 0; limb < Limbs; ++limb) {
        // Doubled braces come out of fmt as single ones. Track path and child name are both Limb0
        // to Limb11, so each track has a limb to turn. The last key repeats the first, so the loop
        // closes without a jump.
        tracks += fmt::format("{{path: Limb{}, rotation: [[0, -30, 0, 0], [0.5, 30, 0, 0], [1, -30, 0, 0]]}},", limb);
        children += fmt::format("{{name: Limb{}}},", limb);
    }
    BenchGame game(state);
    game.Provide("Walk", fmt::format("{{type: AnimationClip, loop: true, tracks: [{}]}}", tracks));
    // This string does not go through fmt, so its braces stand single.
    game.Provide("building", "components: {MeshRenderer: {mesh: {parts: [{}]}}}");
    game.Provide("figure", fmt::format("{{children: [{}], components: {{SkinnedMeshRenderer: {{}}, "
                                       "Animator: {{controller: {{start: Walk, clips: [!asset Walk]}}}}}}}}",
                                       children));
    game.Load("objects: [{components: {Camera: {}}}]");
    // With /50 this makes 2,050 objects: passes 0 to 1,999 are buildings, the rest figures.
    for (int made = 0; made < Buildings + state.range(0); ++made)
        Instantiate(LoadAsset<Object>(made < Buildings ? "building" : "figure"));

    for ([[maybe_unused]] auto frame : state)
        game.RunFrame();
}

BENCHMARK(AnimatedFigures)->Arg(50)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Quorvath
