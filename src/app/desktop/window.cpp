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

/// From the top left of the window, in its points, to the top left of the picture, in its pixels.
glm::vec2 PointToPicture(glm::vec2 point, glm::vec2 windowPoints, const Frame& frame, glm::vec2 picture)
{
    const glm::vec2 pixel = point * glm::vec2(frame.surface) / glm::max(windowPoints, glm::vec2(1));
    const glm::vec2 cornerFromTop(frame.corner.x, frame.surface.y - frame.corner.y - frame.size.y);
    return (pixel - cornerFromTop) * picture / glm::max(glm::vec2(frame.size), glm::vec2(1));
}

}  // namespace

Frame Frame::Around(glm::ivec2 picture, glm::ivec2 surface)
{
    if (picture.x <= 0 || picture.y <= 0 || picture == surface)
        return {{0, 0}, surface, surface};
    const float scale = std::min(static_cast<float>(surface.x) / picture.x, static_cast<float>(surface.y) / picture.y);
    const glm::ivec2 size = glm::min(glm::ivec2(glm::round(glm::vec2(picture) * scale)), surface);
    return {(surface - size) / 2, size, surface};
}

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
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.x, &drawable_.y);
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
    SDL_GL_GetDrawableSize(window_.get(), &drawable_.x, &drawable_.y);
    // A window is as large as the player has dragged it.
    if (!isFullScreen_) {
        resolution_.width = drawable_.x;
        resolution_.height = drawable_.y;
    }
    screen.SetResolution(resolution_, isFullScreen_);

    const Cursor& cursor = Cursor::Get();
    SDL_SetRelativeMouseMode(cursor.locked ? SDL_TRUE : SDL_FALSE);
    if (std::exchange(isCursorLocked_, cursor.locked) && !cursor.locked) {
        glm::ivec2 point{0};
        SDL_GetMouseState(&point.x, &point.y);
        putBackTo_ = point;
    }
    SDL_ShowCursor(cursor.visible ? SDL_ENABLE : SDL_DISABLE);
}

void Window::ApplyResolution(const Resolution& resolution, bool isFullScreen)
{
    resolution_ = resolution;
    isFullScreen_ = isFullScreen;
    SDL_Window* const window = window_.get();
    // The display keeps its own mode, which many displays cannot change, or change only to show a small picture in a
    // black border; the picture is stretched over it instead. The window takes the display's size first, since without
    // a window manager to enlarge it a full-screen window stays as large as it was.
    const Resolution size = isFullScreen ? DesktopOf(window) : resolution;
    if (!isFullScreen)
        SDL_SetWindowFullscreen(window, 0);
    SDL_SetWindowSize(window, size.width, size.height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayOf(window)),
                          SDL_WINDOWPOS_CENTERED_DISPLAY(DisplayOf(window)));
    if (isFullScreen)
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Window::ToPicture(SDL_Event& event) const
{
    glm::ivec2 points{0};
    SDL_GetWindowSize(window_.get(), &points.x, &points.y);
    const Frame frame = Framed();
    const glm::vec2 picture(resolution_.width, resolution_.height);
    const auto toPicture = [&](glm::vec2 point) { return PointToPicture(point, points, frame, picture); };
    const auto move = [&](Sint32& x, Sint32& y) {
        const glm::ivec2 moved(glm::floor(toPicture(glm::vec2(x, y))));
        x = moved.x;
        y = moved.y;
    };
    switch (event.type) {
    case SDL_MOUSEMOTION: move(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: move(event.button.x, event.button.y); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // A finger's place is a fraction of the window.
        const glm::vec2 moved = toPicture(glm::vec2(event.tfinger.x, event.tfinger.y) * glm::vec2(points)) / picture;
        event.tfinger.x = moved.x;
        event.tfinger.y = moved.y;
        break;
    }
    default: break;
    }
}

bool Window::IsPointerPutBack(const SDL_Event& event)
{
    if (event.type != SDL_MOUSEMOTION || !putBackTo_)
        return false;
    return std::exchange(putBackTo_, std::nullopt) == glm::ivec2(event.motion.x, event.motion.y);
}

void Window::Present()
{
    if (const int count = std::max(Quality::Get().vSyncCount, 0); std::exchange(vSyncCount_, count) != count)
        SDL_GL_SetSwapInterval(count);
    SDL_GL_SwapWindow(window_.get());
}

}  // namespace Quorvath::Desktop
