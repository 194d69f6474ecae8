#include "app/desktop/host.h"

#include <SDL.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/boot.h"
#include "app/desktop/devices.h"
#include "app/desktop/draw/frame_painter.h"
#include "app/desktop/speakers.h"
#include "app/desktop/system.h"
#include "app/desktop/window.h"
#include "platform/content/scenes.h"
#include "platform/core/culture.h"
#include "platform/core/files.h"
#include "platform/kits/network/network.h"
#include "platform/render/quality.h"

namespace Quorvath::Desktop {
namespace {

/// Shows each frame at its moment: after the late updates, and before anything is destroyed or the scene changes.
class Presenter : public Service {
public:
    Presenter() : Service({Pass::Draw}) {}

    std::function<void()> present;

private:
    void Run(Pass /*pass*/) override { present(); }
};

/// Holds the target frame rate by sleeping.
class FramePacer {
public:
    /// Waits until the next frame is due, and returns the time that it covers.
    Microseconds Wait()
    {
        // Without a target, and with a display that does not hold it back, the game would spin for nothing.
        constexpr int HighestRate = 500;
        // After a stall the game goes on from where it was.
        constexpr Microseconds LongestFrame = 250'000;

        const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : HighestRate;
        due_ = std::max(due_ + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
        std::this_thread::sleep_until(due_);
        const auto covered = std::chrono::duration_cast<std::chrono::microseconds>(due_ - last_);
        last_ += covered;
        return std::min<Microseconds>(covered.count(), LongestFrame);
    }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point last_ = Clock::now();
    Clock::time_point due_ = last_;
};

void CheckFolders(const HostOptions& options)
{
    if (std::error_code error; !std::filesystem::is_directory(options.contentFolder + "/scenes", error))
        throw BadOption(
            fmt::format("{} is not a content folder: it has no scenes folder. Name the content folder with "
                        "--content DIR.",
                        std::filesystem::absolute(options.contentFolder, error).lexically_normal().string()));
    if (options.dataFolder.empty())
        throw BadOption("There is no home folder to keep the saves in; name a folder with --data.");
    // Else the player would learn only after playing for a while that nothing is kept.
    if (const Outcome made = Files::MakeWritableFolder(options.dataFolder); !made)
        throw BadOption(fmt::format("The saves cannot be kept: {}. Name another folder with --data.", made.Cause()));
}

void ConnectToSystem(NetworkMode mode)
{
    WallClock::FollowSystem();
    Culture::Use("");
    Network& network = Network::Get();
    network.browser = [](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; };
    if (mode == NetworkMode::System)
        network.SetProbe(IsNetworkUp);
    else
        network.SetReachable(mode == NetworkMode::Online);
}

/// The settings menu starts on the best that the device offers, which must still be playable without a graphics card.
void SuitQualityToMachine()
{
    constexpr unsigned ThreadsForMedium = 16;
    if (Gl::IsSoftware())
        Quality::Get().LimitTo(std::thread::hardware_concurrency() >= ThreadsForMedium ? 2 : 1, {1280, 720});
}

/// Returns false once the player has closed the window.
bool FeedEvents(Window& window)
{
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT)
            return false;
        if (window.IsPointerPutBack(event))
            continue;
        window.ToPicture(event);
        FeedEvent(event);
    }
    return true;
}

}  // namespace

void Play(const HostOptions& options)
{
    CatchQuitSignals();
    CheckFolders(options);
    const std::unique_ptr<Engine> engine = Boot(options.contentFolder, options.dataFolder, options.seed);
    // A mistake in a scene that the player has not reached yet is told before a window opens, and not in the middle.
    CheckContent();

    Window window(Window::Place::OnDisplay, Resolution());
    FramePainter painter;
    Speakers speakers;
    OpenDevices();
    ConnectToSystem(options.network);
    Screen::Get().resolutions = window.Resolutions();
    Screen::Get().SetResolution(window.Size(), false);
    SuitQualityToMachine();
    Engine::Get<Presenter>().present = [&] {
        speakers.Follow();
        painter.Paint(window.Framed());
        window.Present();
    };
    Scenes::Get().LoadNow(engine->Options().scenes.front());

    for (FramePacer pacer; !engine->HasQuit();) {
        const Microseconds length = pacer.Wait();
        if (IsQuitSignalled() || !FeedEvents(window))
            engine->RequestQuit();
        window.Synchronize();
        engine->RunFrame(length);
    }
}

}  // namespace Quorvath::Desktop
