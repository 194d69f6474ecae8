#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/boot.h"
#include "app/desktop/host.h"
#include "app/desktop/system.h"

namespace Quorvath::Desktop {
namespace {

int Run(int argc, char** argv)
{
    constexpr int BadOptions = 2;

    HostOptions options{FindContentFolder(), UserDataFolder(), std::random_device()()};
    const std::map<std::string, NetworkMode> networkModes = {
        {"system", NetworkMode::System}, {"online", NetworkMode::Online}, {"offline", NetworkMode::Offline}};
    std::string network = "system";

    CLI::App app("Quorvath: crime and pursuit in an open city.", "quorvath");
    app.set_version_flag("--version", "Quorvath " QUORVATH_VERSION, "Print the version and exit");
    app.add_option("--content", options.contentFolder, "The folder of scenes, templates and sounds")
        ->capture_default_str();
    app.add_option("--data", options.dataFolder, "The folder that saves go to")->capture_default_str();
    app.add_option("--seed", options.seed, "Seeds the game's random numbers; different each time without this");
    app.add_option("--network", network, "Whether the game counts as online; it halts while it does not")
        ->check(CLI::IsMember(networkModes))
        ->capture_default_str();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? EXIT_SUCCESS : BadOptions;
    }
    options.network = networkModes.at(network);
    Play(options);
    return EXIT_SUCCESS;
}

}  // namespace
}  // namespace Quorvath::Desktop

int main(int argc, char** argv)
{
    try {
        return Quorvath::Desktop::Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
