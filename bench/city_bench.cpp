#include <cmath>

#include "app/boot.h"
#include "bench_game.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"
#include "platform/core/random.h"
#include "platform/scene/find.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/object_pool.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

/// From the launch, with nothing read yet, through the check of all the content that the game makes there, to the end
/// of the city's first frame.
void CityLoad(benchmark::State& state)
{
    for ([[maybe_unused]] auto launch : state) {
        BenchGame game(state);
        CheckContent();
        Scenes::Get().LoadNow("MyMainScene");
        game.RunFrame();
    }
}

BENCHMARK(CityLoad)->Unit(benchmark::kMillisecond);

/// The check alone, from the launch: every scene built and let go, with all the templates, assets and sounds they name.
void ContentCheck(benchmark::State& state)
{
    for ([[maybe_unused]] auto launch : state) {
        BenchGame game(state);
        CheckContent();
    }
}

BENCHMARK(ContentCheck)->Unit(benchmark::kMillisecond);

/// Makes room for that many passers-by in the people's category and the civilians' pool, and places them on the
/// navigation mesh in a ring around the player's start on the plaza.
void PopulatePlaza(benchmark::State& state, int alive)
{
    constexpr Vec3 Plaza{-40, 0, 30};
    constexpr float InnerRadius = 4;
    constexpr float OuterRadius = 60;
    constexpr int TriesEach = 8;
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    // The count stays as placed: nobody comes from the ground, and nobody leaves for the hour.
    spawner._disableBiomeSpawns = true;
    for (SpawnCategoryData& category : spawner.Database()->spawnCategories)
        if (category.categoryName == "People")
            category.maxSpawns = alive;

    const Ref<Object> civilian = LoadAsset<Object>("templates/population/people/civilian");
    if (const Ref<ObjectPool>* pool = PoolManager_Eldrith::Instance->ObjectPools().Find(civilian))
        (*pool)->SetGrowCapacity(true);
    SpawnData request;
    request.spawnPrefab = civilian;
    request.spawnCategory = "People";
    request.populationCap = alive;
    request.ignoreTotalSpawns = true;
    // A stream of its own, so that the placing leaves the game's numbers as they were.
    RandomStream random;
    for (int attempt = 0; attempt < alive * TriesEach && spawner.GetPopulation(civilian) < alive; ++attempt) {
        const float angle = random.Range(0.0f, 2 * Pi);
        const float radius = random.Range(InnerRadius, OuterRadius);
        request.spawnPos = Plaza + Vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
        spawner.Spawn(request, true, true, true);
    }
    if (spawner.GetPopulation(civilian) != alive)
        state.SkipWithError("the plaza did not fill");
}

/// Frames of 1/30 s of the whole city, with animation, physics, navigation and AI running, that many of the world
/// spawner's passers-by alive around the player, and the weather of that name, if any, falling around him.
void RunCityFrames(benchmark::State& state, int alive, std::string_view weather)
{
    constexpr Microseconds FrameLength = 33'333;
    constexpr double SettleSeconds = 2;
    BenchGame game(state);
    Scenes::Get().LoadNow("MyMainScene");
    game.RunFrame();
    PopulatePlaza(state, alive);
    if (!weather.empty())
        FindByPath(fmt::format("/vShooterController_Marrowen/{}", weather))->SetActive(true);
    game.RunSeconds(SettleSeconds);
    for ([[maybe_unused]] auto frame : state)
        game.RunFrame(FrameLength);
}

void CityFrame(benchmark::State& state)
{
    RunCityFrames(state, static_cast<int>(state.range(0)), {});
}

// The same frames after the same settling for both crowds: left to itself the library would run many more frames of the
// smaller one, which by then has spread out, and compare two different moments of the city.
BENCHMARK(CityFrame)->Arg(50)->Arg(1000)->Iterations(300)->Unit(benchmark::kMillisecond);

/// The frame of `CityFrame/50` while it rains or snows, each drop or flake ending on the ground or on what is over it.
void CityFrameInWeather(benchmark::State& state, const char* weather)
{
    constexpr int Alive = 50;
    RunCityFrames(state, Alive, weather);
}

BENCHMARK_CAPTURE(CityFrameInWeather, rain, "Rain")->Iterations(300)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CityFrameInWeather, snow, "Snow")->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvath
