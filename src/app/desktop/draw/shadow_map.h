#pragma once

#include "app/desktop/draw/gl.h"
#include "app/desktop/draw/view.h"

namespace Quorvath::Desktop {

/// The world's depth as the sun sees it, around the eye: a sharp cascade nearby and, if asked for, a wide one beyond.
class ShadowMap {
public:
    /// Sizes the map and fills in the view's shadow matrices.
    void Prepare(int side, int cascades, ViewUniforms& view);
    /// Makes a cascade the cleared target of drawing.
    void Begin(int cascade) const;
    void BindForReading() const { Gl::Bind(Gl::Unit::Shadows, depths_, GL_TEXTURE_2D_ARRAY); }

private:
    Gl::Texture depths_;
    Gl::Framebuffer target_;
    int side_ = 0;
    int cascades_ = 0;
};

}  // namespace Quorvath::Desktop
