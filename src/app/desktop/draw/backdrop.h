#pragma once

#include "app/desktop/draw/gl.h"

namespace Quorvath::Desktop {

/// The picture that the world is drawn into, which may be smaller than the screen and have several samples a pixel.
class Backdrop {
public:
    /// Makes it the cleared target of drawing.
    void Begin(glm::ivec2 size, int samples);
    /// Stretches it over the given part of a framebuffer, which becomes the target.
    void Show(GLuint target, glm::ivec2 corner, glm::ivec2 size) const;
    /// Where it is drawn, when it has no more than a sample a pixel.
    GLuint Target() const { return drawn_; }

private:
    void Allocate();

    Gl::Framebuffer drawn_;
    Gl::Renderbuffer colors_;
    Gl::Renderbuffer depths_;
    /// Samples must be merged before they can be stretched.
    Gl::Framebuffer merged_;
    Gl::Renderbuffer mergedColors_;
    glm::ivec2 size_{0};
    int samples_ = 0;
};

}  // namespace Quorvath::Desktop
