/*
 * Paints the world and then the overlay on top, straight into the window when the frame has the
 * size of the screen. Otherwise both go into a picture of the screen's size, which is stretched
 * into the frame at the end.
 */
#include "app/desktop/draw/frame_painter.h"

#include "platform/render/screen.h"

namespace Quorvath::Desktop {

int FramePainter::Paint(const Frame& frame)
{
    const glm::ivec2 size = Screen::Get().Size();
    const Camera* camera = Camera::Shown().Get();
    const bool isStretched = frame.size != size;
    Gl::drawCalls = 0;
    glClearColor(0, 0, 0, 1);
    GLuint target = 0;
    if (isStretched) {
        stretched_.Begin(size, 0);
        target = stretched_.Target();
    }
    if (camera)
        world_.Paint(*camera, size, target);
    // The overlay must land in the target, whichever framebuffer the world's painter left bound.
    glBindFramebuffer(GL_FRAMEBUFFER, target);
    // With no camera the world's painter does not run, so the old picture is cleared here.
    if (!camera)
        glClear(GL_COLOR_BUFFER_BIT);
    overlay_.Paint(camera, size);
    if (isStretched) {
        // The bars.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, frame.surface.x, frame.surface.y);
        glClear(GL_COLOR_BUFFER_BIT);
        stretched_.Show(0, frame.corner, frame.size);
    }
    return Gl::drawCalls;
}

}  // namespace Quorvath::Desktop
