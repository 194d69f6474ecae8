/*
 * Keeps a picture outside the window, with colours and depths, and copies its colours into another
 * framebuffer. Begin allocates storage only when the size or the number of samples changes; the
 * drawing then happens between Begin and Show.
 */
#include "app/desktop/draw/backdrop.h"

namespace Quorvath::Desktop {
namespace {

// Works on the framebuffer that is bound, so the caller binds it first. With 0 samples the storage
// is an ordinary one.
void Attach(GLenum attachment, GLuint buffer, GLenum format, glm::ivec2 size, int samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Copy(GLuint from, glm::ivec2 fromSize, GLuint to, glm::ivec2 toCorner, glm::ivec2 toSize)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    const glm::ivec2 toEnd = toCorner + toSize;
    glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, toCorner.x, toCorner.y, toEnd.x, toEnd.y, GL_COLOR_BUFFER_BIT,
                      fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

void Backdrop::Begin(glm::ivec2 size, int samples)
{
    if (size != size_ || samples != samples_) {
        size_ = size;
        samples_ = samples;
        Allocate();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    glViewport(0, 0, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Backdrop::Show(GLuint target, glm::ivec2 corner, glm::ivec2 size) const
{
    // OpenGL ES does not let a blit change the size of a picture with several samples, so they are
    // merged at the same size first.
    if (samples_ > 0)
        Copy(drawn_, size_, merged_, {0, 0}, size_);
    Copy(samples_ > 0 ? merged_ : drawn_, size_, target, corner, size);
}

void Backdrop::Allocate()
{
    GLint mostSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples);
    // Storage with more samples than the driver offers would fail. The wish itself stays in
    // `samples_`: if 8 are asked for and 4 are possible, Begin still compares 8 with 8 and does
    // not allocate anew each frame.
    const int samples = std::clamp(samples_, 0, mostSamples);
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_);
    Attach(GL_COLOR_ATTACHMENT0, colors_, GL_RGBA8, size_, samples);
    Attach(GL_DEPTH_ATTACHMENT, depths_, GL_DEPTH_COMPONENT24, size_, samples);
    if (samples_ > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, merged_);
        Attach(GL_COLOR_ATTACHMENT0, mergedColors_, GL_RGBA8, size_, 0);
    }
}

}  // namespace Quorvath::Desktop
