/*
 * Draws frames into an offscreen window of fixed size and reads them back as pixels or a PNG file.
 * Draw has to come before Pixels or Save, which read whatever the framebuffer holds.
 */
#include "app/desktop/offscreen.h"

#include <stb/stb_image_write.h>

#include "app/desktop/draw/frame_painter.h"
#include "platform/core/files.h"

namespace Quorvath::Desktop {

// The window is a member before the painter, so its OpenGL context exists when the painter is made
// and outlives it.
Offscreen::Offscreen()
    : size_(Screen::Get().Current()),
      window_(Window::Place::OffScreen, size_),
      painter_(std::make_unique<FramePainter>())
{}

// Defined here because the header only declares FramePainter, and unique_ptr needs the whole type
// to delete it.
Offscreen::~Offscreen() = default;

int Offscreen::Draw()
{
    const glm::ivec2 size(size_.width, size_.height);
    const int drawCalls = painter_->Paint({{0, 0}, size, size});
    glFinish();
    return drawCalls;
}

std::vector<glm::u8vec4> Offscreen::Pixels() const
{
    const auto width = static_cast<std::size_t>(size_.width);
    std::vector<glm::u8vec4> pixels(width * size_.height);
    for (int row = 0; row < size_.height; ++row)
        glReadPixels(0, size_.height - 1 - row, size_.width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * width]);
    return pixels;
}

void Offscreen::Save(const std::string& path) const
{
    constexpr int Channels = 4;
    std::string bytes;
    const auto append = [](void* file, void* data, int size) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(data), size);
    };
    if (!stbi_write_png_to_func(append, &bytes, size_.width, size_.height, Channels, Pixels().data(), 0))
        throw GameError("the picture cannot be encoded");
    if (const Outcome written = Files::SafeWrite(path, bytes); !written)
        throw GameError(written.Cause());
}

}  // namespace Quorvath::Desktop
