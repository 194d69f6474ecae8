#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <optional>

#include "platform/render/screen.h"

struct SDL_Window;
union SDL_Event;

namespace Quorvath::Desktop {

/// Where a picture is shown on a surface of another size: as large as it fits, in the middle, with bars where the
/// shapes differ. In pixels, from the bottom left.
struct Frame {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    /// The whole surface, bars included.
    glm::ivec2 surface{0};

    static Frame Around(glm::ivec2 picture, glm::ivec2 surface);
    bool operator==(const Frame&) const = default;
};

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
    /// The picture that the game draws, in pixels. A window on a display starts no larger than the display; in full
    /// screen the picture keeps the size that the game chose, and is stretched over the display.
    const Resolution& Size() const { return resolution_; }
    /// Where the picture goes in the window.
    Frame Framed() const { return Frame::Around({resolution_.width, resolution_.height}, drawable_); }
    /// Moves where the pointer or a finger is, from the window's place to the picture's.
    void ToPicture(SDL_Event& event) const;
    /// Whether the event is only the pointer that the system puts back where it was when the cursor is freed: no move
    /// of the player's, which would take the focus of a menu that has just opened to the row beneath it.
    bool IsPointerPutBack(const SDL_Event& event);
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
    glm::ivec2 drawable_{0};
    bool isFullScreen_ = false;
    int vSyncCount_ = -1;
    bool isCursorLocked_ = false;
    /// Where the freed pointer was put, in the window's points, until it moves.
    std::optional<glm::ivec2> putBackTo_;
};

}  // namespace Quorvath::Desktop
