#pragma once

#include "app/desktop/draw/overlay_painter.h"
#include "app/desktop/draw/world_painter.h"

namespace Quorvath::Desktop {

/// Paints the engine's state into the current context, at the size of the `Screen`.
class FramePainter {
public:
    /// Returns the number of draw calls that it took.
    int Paint();

private:
    WorldPainter world_;
    OverlayPainter overlay_;
};

}  // namespace Quorvath::Desktop
