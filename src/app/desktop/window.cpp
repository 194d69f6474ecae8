#include "app/desktop/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <stdexcept>
#include <tuple>
#include <utility>

#include "platform/render/quality.h"

namespace Quorvath::Desktop {
namespace {

constexpr Resolution Smallest{800, 450};

/// A display that does not know its rate counts as having the usual one.
Resolution ResolutionOf(const SDL_DisplayMode& mode)
{
    return {mode.w, mode.h, mode.refresh_rate > 0 ? mode.refresh_rate : Resolution().refreshRate};
}

int DisplayOf(SDL_Window* window)
{
    return std::max(SDL_GetWindowDisplayIndex(window), 0);
}

Resolution DesktopOf(SDL_Window* window)
{
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(DisplayOf(window), &mode);
    return ResolutionOf(mode);
}

/// A window larger than the first display would hang over its edges, and hide part of the menu.
Resolution FitOnDisplay(Resolution size)
{
    if (SDL_Rect usable{}; SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        size.width = std::min(size.width, usable.w);
        size.height = std::min(size.height, usable.h);
    }
    return size;
}

}  // namespace

Window::Video::Video(Place place)
{
    // Left to itself, SDL would fall back on drawing where nobody can see it.
    if (place == Place::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("There is no display to open a window on ({}).", SDL_GetError()));
}

Window::Video::~Video()
{
    SDL_Quit();
}

Window::Window(Place place, const Resolution& size)
    : video_(place),
      window_(nullptr, SDL_DestroyWindow),
      resolution_(place == Place::OnDisplay ? FitOnDisplay(size) : size)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window_.reset(SDL_CreateWindow("Quorvath", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, resolution_.width,
                                   resolution_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    context_ = window_ ? SDL_GL_CreateContext(window_.get()) : nullptr;
    if (!context_)
        throw std::runtime_error(fmt::format("The graphics driver does not offer OpenGL ES 3 ({}).", SDL_GetError()));
    if (place == Place::OnDisplay)
        SDL_SetWindowMinimumSize(window_.get(), Smallest.width, Smallest.height);
}

Window::~Window()
{
    SDL_GL_DeleteContext(context_);
}

std::vector<Resolution> Window::Resolutions() const
{
    // Some displays list nothing but their own size, though a window can have any.
    const Resolution desktop = DesktopOf(window_.get());
    std::vector<Resolution> found = {desktop};
    for (const int height : {450, 720, 900, 1080, 1440})
        found.push_back({height * 16 / 9, height, desktop.refreshRate});

    const int display = DisplayOf(window_.get());
    for (int index = 0; index < SDL_GetNumDisplayModes(display); ++index) {
        if (SDL_DisplayMode mode{}; SDL_GetDisplayMode(display, index, &mode) == 0)
            found.push_back(ResolutionOf(mode));
    }
    std::erase_if(found, [&](const Resolution& one) {
        return one != desktop && (one.width < Smallest.width || one.height < Smallest.height ||
                                  one.width > desktop.width || one.height > desktop.height);
    });
    std::sort(found.begin(), found.end(), [](const Resolution& a, const Resolution& b) {
        return std::tie(a.width, a.height, a.refreshRate) < std::tie(b.width, b.height, b.refreshRate);
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void Window::Synchronize()
{
    Screen& screen = Screen::Get();
    if (screen.Current() != resolution_ || screen.IsFullScreen() != isFullScreen_)
        ApplyResolution(screen.Current(), screen.IsFullScreen());
    SDL_GL_GetDrawableSize(window_.get(), &resolution_.width, &resolution_.height);
    screen.SetResolution(resolution_, isFullScreen_);

    const Cursor& cursor = Cursor::Get();
    SDL_SetRelativeMouseMode(cursor.locked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(cursor.visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::ApplyResolution(const Resolution& resolution, bool isFullScreen)
{
    resolution_ = resolution;
    isFullScreen_ = isFullScreen;
    SDL_Window* const window = window_.get();
    SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, resolution.width, resolution.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayOf(window)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayOf(window)));
    if (!isFullScreen)
        return;
    const SDL_DisplayMode mode{0, resolution.width, resolution.height, resolution.refreshRate, nullptr};
    SDL_SetWindowDisplayMode(window, &mode);
    if (resolution == DesktopOf(window) || SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN) != 0)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::Present()
{
    if (const int count = std::max(Quality::Get().vSyncCount, 0); std::exchange(vSyncCount_, count) != count)
        SDL_GL_SetSwapInterval(count);
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace Quorvath::Desktop
