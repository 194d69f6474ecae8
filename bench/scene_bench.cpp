/*
 * Times what the engine spends on each object: frame callbacks, sleeping and waking routines, and
 * the copying of a template, and also the parsing of a wide map. A loop of plain virtual calls is
 * the baseline for the callbacks. TimeFrames runs the frames for callbacks and routines alike and
 * counts one item per object per frame, so their results compare directly.
 */
#include "bench_game.h"
#include "platform/content/library.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

/// The yardstick. It is visible outside this file so that the compiler cannot know that nothing overrides it.
class BareCounter {
public:
    virtual ~BareCounter() = default;
    // Kept out of line so that each step costs a real call, not just an addition.
    [[gnu::noinline]] virtual void Step() { ++count_; }

private:
    int count_ = 0;
};

class FrameCounter : public Component {
public:
    int count = 0;

    // Does the same work as BareCounter::Step, so the difference between the two is the engine's
    // share.
    void OnFrame() override { ++count; }
};

class Napper : public Component {
public:
    // Never returns: after each sleep it goes back to sleep, so the routine stays with the engine
    // throughout the run.
    Routine Nap(float seconds)
    {
        for (;;)
            co_await Seconds(seconds);
    }
};

REFLECT(FrameCounter, FIELDS(count));
REFLECT(Napper);

namespace {

void BareVirtualCalls(benchmark::State& state)
{
    std::vector<std::unique_ptr<BareCounter>> counters(state.range(0));
    for (auto& counter : counters)
        counter = std::make_unique<BareCounter>();
    // Lets the pointers escape, so that the compiler cannot reason about what they point to.
    benchmark::DoNotOptimize(counters.data());

    for (auto _ : state) {
        for (const auto& counter : counters)
            counter->Step();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BareVirtualCalls)->Arg(10000);

void TimeFrames(benchmark::State& state, BenchGame& game)
{
    // Untimed frames first, so that starting the components and routines is not measured.
    game.RunSeconds(0.1);
    for (auto _ : state)
        game.RunFrame();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void FrameCallbacks(benchmark::State& state)
{
    BenchGame game(state);
    for (int index = 0; index < state.range(0); ++index)
        Object::Create("Counter")->Add<FrameCounter>();
    TimeFrames(state, game);
}
BENCHMARK(FrameCallbacks)->Arg(10000);

void TimeNappers(benchmark::State& state, float seconds)
{
    BenchGame game(state);
    for (int index = 0; index < state.range(0); ++index) {
        const Ref<Napper> napper = Object::Create("Napper")->Add<Napper>();
        napper->Start("Nap", napper->Nap(seconds));
    }
    TimeFrames(state, game);
}

void SleepingRoutines(benchmark::State& state)
{
    // A billion seconds outlasts any run, so no routine wakes and only the cost of keeping them is
    // measured.
    TimeNappers(state, 1e9f);
}
BENCHMARK(SleepingRoutines)->Arg(100)->Arg(10000);

void WakingRoutines(benchmark::State& state)
{
    // A millisecond is shorter than a frame, so the routines are due again by the next one.
    TimeNappers(state, 0.001f);
}
BENCHMARK(WakingRoutines)->Arg(10000);

void CopyTemplate(benchmark::State& state)
{
    BenchGame game(state);
    // The templates refer to objects of their own, so a copy has references to carry over as well
    // as objects.
    game.Provide("limb",
                 "{components: {ResetTrans: {objToReset: ., resetPos: ..}}, children: [{name: Upper}, {name: Lower}]}");
    game.Provide(
        "figure",
        "{components: {EasyDelay: {obj: limb}}, children: [{template: limb}, {template: limb}, {template: limb}]}");
    const Ref<Object> figure = LoadAsset<Object>("figure");

    // The frame is part of the cost: that is where a destroyed copy's memory is released.
    for (auto _ : state) {
        Destroy(Instantiate(figure));
        game.RunFrame();
    }
}
BENCHMARK(CopyTemplate);

/// Reading a file of one map with that many keys: each key is looked up among those before it.
void WideMap(benchmark::State& state)
{
    // For two keys the text is {k0: 1, k1: 1, end: 1}. The end key takes no comma after it and
    // closes the map.
    std::string text = "{";
    for (std::int64_t key = 0; key < state.range(0); ++key)
        text += fmt::format("k{}: 1, ", key);
    text += "end: 1}";
    for (auto _ : state)
        benchmark::DoNotOptimize(Content::Parse(text, "wide"));
}
BENCHMARK(WideMap)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Quorvath
