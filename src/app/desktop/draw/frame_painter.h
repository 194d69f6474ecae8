#pragma once

#include "app/desktop/draw/overlay_painter.h"
#include "app/desktop/draw/world_painter.h"
#include "app/desktop/window.h"

namespace Quorvath::Desktop {

/// Paints the engine's state into the current context, at the size of the `Screen`.
class FramePainter {
public:
    /// Shows the picture in `frame` of the window, and returns the number of draw calls that it took.
    int Paint(const Frame& frame);

private:
    WorldPainter world_;
    OverlayPainter overlay_;
    /// The whole picture, HUD and menus included, where the window shows it at another size.
    Backdrop stretched_;
};

}  // namespace Quorvath::Desktop
