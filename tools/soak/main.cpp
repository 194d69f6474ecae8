// Plays the real city at random for hours of game time, and fails at the first thing that goes wrong.

#include <fmt/ranges.h>
#include <malloc.h>

#include <CLI/CLI.hpp>

#include "app/boot.h"
#include "game/conventions.h"
#include "platform/content/scenes.h"
#include "platform/core/files.h"
#include "platform/core/log.h"
#include "soak/audit.h"
#include "soak/random_player.h"

namespace Quorvath::Soak {
namespace {

constexpr int FramesASecond = GameFrameRate;
constexpr double MostGrowth = 0.02;

struct Options {
    std::uint64_t seed = 1;
    int rounds = 4;
    int minutes = 60;
    bool stays = false;
    bool isVerbose = false;
};

/// The city as it is once the player has stood in the plaza at a calm noon for a while.
struct Checkpoint {
    /// The mean of each category over the time measured.
    std::map<std::string, double> population;

    std::string Text() const
    {
        std::string text;
        for (const auto& [category, mean] : population)
            text += fmt::format("{}{} {:.1f}", text.empty() ? "" : ", ", category, mean);
        return text;
    }
};

class Run {
public:
    explicit Run(const Options& options) : options_(options), player_(options.seed, !options.stays)
    {
        Log::SetSink([this](Log::Level level, std::string_view line) {
            if (level == Log::Level::Error && firstError_.empty())
                firstError_ = line;
            if (options_.isVerbose)
                fmt::print(stderr, "[frame {}] {}\n", frames_, line);
        });
        engine_ = Boot(FindContentFolder(), data_.Path(), options.seed);
        Scenes::Get().LoadNow("MyMenu");
    }

    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    ~Run()
    {
        engine_.reset();
        Log::SetSink({});
    }

    void PlayRound()
    {
        for (int frame = 0; frame < options_.minutes * 60 * FramesASecond; ++frame) {
            player_.Play();
            RunFrames(1);
        }
    }

    /// The population of the city as the round has left it.
    Checkpoint Measure()
    {
        // Long enough for those whom the hour, the weather or the stars of the round brought out to leave.
        constexpr int SettleSeconds = 120;
        // Long enough for the rarer draws, such as a herd in the park, to come out.
        constexpr int CountedSeconds = 90;

        Settle();
        Checkpoint checkpoint;
        for (int second = 0; second < SettleSeconds + CountedSeconds; ++second) {
            // Whatever pushes him off (a passing car, say) would move the city that is counted.
            static_cast<void>(player_.Settle());
            calm_.Keep();
            RunFrames(FramesASecond);
            if (second >= SettleSeconds)
                for (const auto& [category, count] : Population())
                    checkpoint.population[category] += static_cast<double>(count) / CountedSeconds;
        }
        return checkpoint;
    }

    /// The memory in use once the player has left the city for the main menu and come back: what a scene holds goes
    /// with it (a debug panel that he opened, say), so what remains is what the run has gathered. He comes back at
    /// least once a round so.
    std::size_t MeasureHeap()
    {
        constexpr int MostSecondsToLeave = 30;
        constexpr int SettleSeconds = 60;

        if (!options_.stays) {
            RandomPlayer::LeaveTheCity();
            for (int second = 0; Scenes::Get().ActiveIndex() != 0; ++second) {
                if (second == MostSecondsToLeave)
                    Fail("the main menu does not come");
                RunFrames(FramesASecond);
            }
            player_.Notice();
        }
        Settle();
        for (int second = 0; second < SettleSeconds; ++second) {
            calm_.Keep();
            RunFrames(FramesASecond);
        }
        return mallinfo2().uordblks + mallinfo2().hblkhd;
    }

    const RandomPlayer& Player() const { return player_; }
    const std::string& DataFolder() const { return data_.Path(); }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("seed {}, frame {}: {}", options_.seed, frames_, problem));
    }

private:
    void Settle()
    {
        constexpr int MostSecondsToSettle = 60;
        for (int second = 0; !player_.Settle(); ++second) {
            if (second == MostSecondsToSettle)
                Fail("the player cannot get out of a menu");
            RunFrames(FramesASecond);
        }
    }

    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            engine_->RunFrame(ToMicroseconds(1.0 / FramesASecond));
            ++frames_;
            // While one scene gives way to the next, the old one's spawner outlives its instances for a frame or so.
            if (Scenes::Get().ActiveName() != scene_) {
                scene_ = Scenes::Get().ActiveName();
                sceneSince_ = frames_;
            }
            if (frames_ % FramesASecond == 0 && frames_ - sceneSince_ > FramesASecond && firstError_.empty())
                firstError_ = FindMiscount();
            if (!firstError_.empty() || engine_->HasQuit())
                Fail(engine_->HasQuit() ? "the game has quit" : firstError_);
        }
    }

    Options options_;
    RandomPlayer player_;
    Calm calm_;
    TemporaryFolder data_;
    std::string firstError_;
    std::int64_t frames_ = 0;
    std::string scene_;
    std::int64_t sceneSince_ = 0;
    std::unique_ptr<Engine> engine_;
};

/// The population of the end differs from that of the start by more than chance explains.
std::string FindChangedPopulation(const Checkpoint& start, const Checkpoint& end)
{
    // The city as a whole holds steady; a category swings more, since its spawns come and go in groups (a herd of
    // pigeons that flies off, say), but it never falls below half.
    constexpr double MostChangeOfAll = 0.15;
    constexpr double LeastShareOfACategory = 0.5;

    for (const auto& [category, before] : start.population) {
        const auto found = end.population.find(category);
        const double after = found == end.population.end() ? 0 : found->second;
        const bool isAll = category == "all";
        if (isAll ? std::abs(after - before) > before * MostChangeOfAll : after < before * LeastShareOfACategory)
            return fmt::format("the city held {:.1f} {} at the start, and {:.1f} at the end", before, category, after);
    }
    return {};
}

/// What repeats from run to run goes to the standard output, and the memory does not.
void Soak(const Options& options)
{
    Run run(options);
    const Checkpoint start = run.Measure();
    fmt::print("start: {}\n", start.Text());
    std::size_t firstHeap = 0;
    std::size_t lastHeap = 0;
    for (int round = 1; round <= options.rounds; ++round) {
        run.PlayRound();
        const Checkpoint end = run.Measure();
        fmt::print("round {}: {}; state {:016x}\n", round, end.Text(), StateDigest(run.DataFolder()));
        // The population holds through the run, not only at its end.
        if (const std::string changed = FindChangedPopulation(start, end); !changed.empty())
            run.Fail(changed);
        lastHeap = run.MeasureHeap();
        firstHeap = round == 1 ? lastHeap : firstHeap;
        fmt::print(stderr, "round {}: {} KB on the heap\n", round, lastHeap / 1024);
    }
    fmt::print("{}\n", run.Player().Summary());
    if (const auto missed = run.Player().Missed(); !missed.empty())
        run.Fail(fmt::format("the player has never been {}", fmt::join(missed, ", ")));
    if (static_cast<double>(lastHeap) > static_cast<double>(firstHeap) * (1 + MostGrowth))
        run.Fail("the memory has grown by more than 2% since the first round");
}

}  // namespace
}  // namespace Quorvath::Soak

int main(int argc, char** argv)
{
    Quorvath::Soak::Options options;
    CLI::App command("Plays the city at random, without a window.");
    command.add_option("--seed", options.seed, "Seeds the game and the player");
    command.add_option("--rounds", options.rounds, "Each ends with a count of the population and the memory");
    command.add_option("--minutes", options.minutes, "The game time of a round");
    command.add_flag("--stay", options.stays, "Never goes back to the main menu");
    command.add_flag("-v", options.isVerbose, "Prints the log");
    CLI11_PARSE(command, argc, argv);
    try {
        Quorvath::Soak::Soak(options);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
