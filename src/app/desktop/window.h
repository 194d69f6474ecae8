#pragma once

#include <memory>

#include "platform/render/screen.h"

struct SDL_Window;

namespace Quorvath::Desktop {

/// A window with a current OpenGL ES 3 context.
class Window {
public:
    enum class Place { OnDisplay, OffScreen };

    /// Throws, with a sentence for the player, when there is no display or no ES 3.
    Window(Place place, const Resolution& size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Smallest first.
    std::vector<Resolution> Resolutions() const;
    /// In pixels. A window on a display starts no larger than the display.
    const Resolution& Size() const { return resolution_; }
    /// Applies what the game has asked of the screen and the cursor, and tells it the size that the window really has.
    void Synchronize();
    void Present();

private:
    struct Video {
        explicit Video(Place place);
        ~Video();
    };

    void ApplyResolution(const Resolution& resolution, bool isFullScreen);

    Video video_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    void* context_ = nullptr;
    Resolution resolution_;
    bool isFullScreen_ = false;
    int vSyncCount_ = -1;
};

}  // namespace Quorvath::Desktop
