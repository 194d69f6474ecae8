#include "app/desktop/draw/frame_painter.h"

#include "platform/render/screen.h"

namespace Quorvath::Desktop {

int FramePainter::Paint()
{
    const glm::ivec2 size = Screen::Get().Size();
    const Camera* camera = Camera::Shown().Get();
    Gl::drawCalls = 0;
    glClearColor(0, 0, 0, 1);
    if (camera)
        world_.Paint(*camera, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!camera)
        glClear(GL_COLOR_BUFFER_BIT);
    overlay_.Paint(camera, size);
    return Gl::drawCalls;
}

}  // namespace Quorvath::Desktop
