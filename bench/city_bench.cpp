#include "bench_game.h"
#include "platform/content/scenes.h"

namespace Quorvath {
namespace {

/// From the launch, with nothing read yet, to the end of the city's first frame.
void CityLoad(benchmark::State& state)
{
    for ([[maybe_unused]] auto launch : state) {
        BenchGame game(state);
        Scenes::Get().LoadNow("MyMainScene");
        game.RunFrame();
    }
}

BENCHMARK(CityLoad)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvath
