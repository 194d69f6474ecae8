#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/engine.h"

namespace Quorvath {

struct Resolution {
    int width = 1280;
    int height = 720;
    int refreshRate = 60;

    /// "1280 x 720 @ 60Hz".
    std::string Text() const;
    bool operator==(const Resolution&) const = default;
};

/// The surface that the game is shown on. A host follows what the game sets here, and reports what the player does to
/// the window.
class Screen : public Service {
public:
    static Screen& Get() { return Engine::Get<Screen>(); }

    /// In pixels.
    int Width() const { return current_.width; }
    int Height() const { return current_.height; }
    Vec2 Size() const { return {current_.width, current_.height}; }
    const Resolution& Current() const { return current_; }
    bool IsFullScreen() const { return isFullScreen_; }

    /// A size that is not positive changes nothing.
    void SetResolution(Resolution resolution, bool isFullScreen);

    /// What the device supports, smallest first.
    std::vector<Resolution> resolutions{Resolution()};

private:
    Resolution current_;
    bool isFullScreen_ = false;
};

/// The mouse pointer.
class Cursor : public Service {
public:
    static Cursor& Get() { return Engine::Get<Cursor>(); }

    bool visible = true;
    /// Held in the window, where it only reports movement.
    bool locked = false;
};

}  // namespace Quorvath
