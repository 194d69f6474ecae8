// Plays the real city at random for hours of game time, and fails at the first thing that goes wrong.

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

/// The city as it is once the player has stood in the plaza for a while.
struct Checkpoint {
    double population = 0;
    std::size_t heap = 0;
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

    Checkpoint Measure()
    {
        constexpr int MostSecondsToSettle = 60;
        constexpr int CalmSeconds = 30;

        for (int second = 0; !RandomPlayer::Settle(); ++second) {
            if (second == MostSecondsToSettle)
                Fail("the player cannot get out of a menu");
            RunFrames(FramesASecond);
        }
        Checkpoint checkpoint;
        for (int second = 0; second < 2 * CalmSeconds; ++second) {
            Calm();
            RunFrames(FramesASecond);
            checkpoint.population += second < CalmSeconds ? 0 : static_cast<double>(Population()) / CalmSeconds;
        }
        checkpoint.heap = mallinfo2().uordblks + mallinfo2().hblkhd;
        return checkpoint;
    }

    const RandomPlayer& Player() const { return player_; }

    [[noreturn]] void Fail(std::string_view problem) const
    {
        throw std::runtime_error(fmt::format("seed {}, frame {}: {}", options_.seed, frames_, problem));
    }

private:
    void RunFrames(int count)
    {
        for (int frame = 0; frame < count; ++frame) {
            engine_->RunFrame(ToMicroseconds(1.0 / FramesASecond));
            if (++frames_ % FramesASecond == 0 && firstError_.empty())
                firstError_ = FindMiscount();
            if (!firstError_.empty() || engine_->HasQuit())
                Fail(engine_->HasQuit() ? "the game has quit" : firstError_);
        }
    }

    Options options_;
    RandomPlayer player_;
    TemporaryFolder data_;
    std::string firstError_;
    std::int64_t frames_ = 0;
    std::unique_ptr<Engine> engine_;
};

/// What repeats from run to run goes to the standard output, and the memory does not.
void Soak(const Options& options)
{
    constexpr double LeastPopulationKept = 0.75;

    Run run(options);
    const Checkpoint start = run.Measure();
    fmt::print("start: population {:.1f}\n", start.population);
    Checkpoint first;
    Checkpoint last;
    for (int round = 1; round <= options.rounds; ++round) {
        run.PlayRound();
        last = run.Measure();
        first = round == 1 ? last : first;
        fmt::print("round {}: population {:.1f}, state {:016x}\n", round, last.population, StateDigest());
        fmt::print(stderr, "round {}: {} KB on the heap\n", round, last.heap / 1024);
    }
    fmt::print("{}\n", run.Player().Summary());
    if (last.population < start.population * LeastPopulationKept)
        run.Fail("the city has emptied");
    if (static_cast<double>(last.heap) > static_cast<double>(first.heap) * (1 + MostGrowth))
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
