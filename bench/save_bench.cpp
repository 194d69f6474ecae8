/*
 * Times both directions of a save in memory, with no engine or file: a record to JSON to converted
 * text, and back again. Both benchmarks use the same long game.
 */
#include <benchmark/benchmark.h>

#include "platform/reflect/json.h"
#include "save/records/ruvo_data.h"
#include "save/records/string_obfuscator.h"

namespace Quorvath {
namespace {

/// 1,000 world flags and 100 notes.
Ruvo_Data LongGame()
{
    Ruvo_WorldData::Location location{.name = "Old Harbour"};
    location.doors.assign(20, {"Warehouse Door", true});
    location.fakeWalls.assign(10, {"Loose Bricks", false});
    location.fogWalls.assign(10, {"Alley Fog", true});
    location.restAreas.assign(10, {"Park Bench", true});

    Ruvo_Data data;
    data.ruvoSettings.Complete();
    // A location holds 20 + 10 + 10 + 10 = 50 flags, and 4 areas of 5 locations make 1,000.
    data.ruvoWorldData.areas.assign(4, {"Waterfront", std::vector(5, location)});
    data.ruvoMessages.messagesPlayer.assign(
        100, {"Beware of the dog", "Waterfront", "Default", {123.456f, 0.15f, -78.9f}, Euler(0, 37, 0)});
    return data;
}

void SaveText(benchmark::State& state)
{
    const Ruvo_Data data = LongGame();
    for (auto _ : state)
        benchmark::DoNotOptimize(StringObfuscator::Convert(Reflect::ToJson(data)));
}
BENCHMARK(SaveText);

void LoadText(benchmark::State& state)
{
    // Made once, outside the timing, by the same steps that SaveText measures.
    const std::string bytes = StringObfuscator::Convert(Reflect::ToJson(LongGame()));
    // Kept across passes, so each pass after the first reads into a record that is already full.
    Ruvo_Data data;
    for (auto _ : state) {
        if (!Reflect::FromJson(StringObfuscator::Parse(bytes), data))
            state.SkipWithError("the text was refused");
    }
}
BENCHMARK(LoadText);

}  // namespace
}  // namespace Quorvath
