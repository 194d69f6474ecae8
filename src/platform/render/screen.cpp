/*
 * Formats a resolution as text, and stores a new size together with its full-screen flag, or
 * neither if the size is refused.
 */
#include "platform/render/screen.h"

#include <fmt/core.h>

namespace Quorvath {

std::string Resolution::Text() const
{
    return fmt::format("{} x {} @ {}Hz", width, height, refreshRate);
}

void Screen::SetResolution(Resolution resolution, bool isFullScreen)
{
    if (resolution.width <= 0 || resolution.height <= 0)
        return;
    current_ = resolution;
    isFullScreen_ = isFullScreen;
}

}  // namespace Quorvath
