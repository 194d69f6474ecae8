/*
 * Reads the command line into HostOptions, plays the game, and turns every outcome into one of
 * three exit codes. Run answers for wrong options and content mistakes itself; any other standard
 * exception passes through it to main, which reports a failure.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <random>

#include "app/boot.h"
#include "app/desktop/host.h"
#include "app/desktop/system.h"
#include "platform/content/node.h"

namespace Quorvath::Desktop {
namespace {

/// The game's exit codes, as its help gives them.
enum ExitCode { Played = 0, Failed = 1, NotStarted = 2 };

// The numbers repeat the values of ExitCode and have to change along with them.
constexpr std::string_view ExitCodes = R"(Exit codes:
  0  the game was played and quit
  1  it could not go on: no display, say, or a fault while it ran
  2  it did not start: an option is wrong, or the content has a mistake (told as FILE:LINE: what is wrong))";

/// A seed is a whole number that fits the game's random numbers, written as such: nothing is wrapped or cut.
std::string CheckSeed(const std::string& text)
{
    std::uint64_t seed = 0;
    const char* const last = text.data() + text.size();
    // Parsing must use up the whole text: "12x" stops at the x, "-1" does not parse as unsigned,
    // and 18446744073709551616 is out of range. An empty answer tells CLI11 that the text is
    // valid.
    if (const auto [end, error] = std::from_chars(text.data(), last, seed);
        text.empty() || error != std::errc() || end != last)
        return fmt::format("expected a whole number from 0 to {}, found {}", UINT64_MAX, text);
    return {};
}

/// An empty name names no folder; it is refused as such, not taken for the option left out.
std::string CheckFolderName(const std::string& text)
{
    return text.empty() ? "expected the name of a folder, found nothing" : "";
}

int Run(int argc, char** argv)
{
    // Filled in before the options are declared, because capture_default_str copies the values
    // into the help at that moment. An option left out keeps what is set here.
    HostOptions options{FindContentFolder(), UserDataFolder(), std::random_device()()};
    // Serves both the check and the lookup: IsMember lets only these names through, and the
    // default is one of them, so at() finds its key.
    const std::map<std::string, NetworkMode> networkModes = {
        {"system", NetworkMode::System}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}};
    std::string network = "system";

    CLI::App app("Quorvath: crime and pursuit in an open city.", "quorvath");
    app.set_version_flag("--version", "Quorvath " QUORVATH_VERSION, "Print the version and exit");
    app.add_option("--content", options.contentFolder, "The folder of scenes, templates and sounds")
        ->check(CLI::Validator(CheckFolderName, ""))
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "The folder that saves go to")
        ->check(CLI::Validator(CheckFolderName, ""))
        ->capture_default_str();
    app.add_option(
           "--seed", options.seed,
           fmt::format("Seeds the game's random numbers, from 0 to {}; different each time without this", UINT64_MAX))
        ->check(CLI::Validator(CheckSeed, ""));
    app.add_option("--network", network, "Whether the game counts as online; it halts while it does not")
        ->check(CLI::IsMember(networkModes))
        ->capture_default_str();
    app.footer(std::string(ExitCodes));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 also throws for --help and --version, with code 0, which counts as success. Its
        // other codes all become 2.
        return app.exit(error) == 0 ? Played : NotStarted;
    }
    options.network = networkModes.at(network);
    // Only what the player can put right is caught here; the rest must reach main to end with 1
    // instead of 2.
    try {
        Play(options);
    } catch (const BadOption& error) {
        fmt::print(stderr, "{}\n", error.what());
        return NotStarted;
    } catch (const Content::Error& error) {
        fmt::print(stderr, "{}\n", error.what());
        return NotStarted;
    }
    return Played;
}

}  // namespace
}  // namespace Quorvath::Desktop

int main(int argc, char** argv)
{
    try {
        return Quorvath::Desktop::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return Quorvath::Desktop::Failed;
    }
}
