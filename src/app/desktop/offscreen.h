#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <memory>
#include <string>
#include <vector>

#include "app/desktop/window.h"

namespace Quorvath::Desktop {

class FramePainter;

/// Draws the running game just as the window would, but needs no display. It keeps the size that the `Screen` had.
class Offscreen {
public:
    Offscreen();
    ~Offscreen();

    /// Waits until the picture is done, and returns the number of draw calls that it took.
    int Draw();
    /// The last picture, row by row from the top.
    std::vector<glm::u8vec4> Pixels() const;
    /// Writes the last picture as a PNG file; throws a GameError when it cannot.
    void Save(const std::string& path) const;

private:
    Resolution size_;
    Window window_;
    std::unique_ptr<FramePainter> painter_;
};

}  // namespace Quorvath::Desktop
