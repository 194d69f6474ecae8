/*
 * Boots an engine on the game's content, a temporary data folder and a fixed seed, and steps it by
 * hand for a benchmark. Templates and assets go in through Provide before the scene or copy that
 * names them.
 */
#include "bench_game.h"

#include "app/boot.h"
#include "platform/content/library.h"
#include "platform/content/scenes.h"

namespace Quorvath {

BenchGame::BenchGame(benchmark::State& state) : engine_(Boot(FindContentFolder(), dataFolder_.Path(), 1))
{
    Log::SetSink([&state](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error)
            state.SkipWithError(std::string(line).c_str());
    });
}

BenchGame::~BenchGame()
{
    // The engine goes first, so that errors logged while it shuts down still reach the sink. The
    // sink holds a reference to the benchmark's state and must not outlive it.
    engine_.reset();
    Log::SetSink({});
}

void BenchGame::Provide(const std::string& path, std::string_view yaml)
{
    Engine::Get<Content::Library>().Provide(path, Content::Parse(yaml, path));
}

void BenchGame::Load(std::string_view scene)
{
    Provide("scenes/Bench", scene);
    Scenes::Get().LoadNow("Bench");
}

void BenchGame::RunSeconds(double seconds)
{
    // Rounds up to whole steps: a remainder still runs a full frame, and zero runs none.
    for (Microseconds left = ToMicroseconds(seconds); left > 0; left -= Time::PhysicsStepLength)
        RunFrame();
}

}  // namespace Quorvath
