#pragma once

#include <glm/ext/vector_uint4_sized.hpp>

#include "app/desktop/draw/glyphs.h"
#include "platform/render/camera.h"

namespace Quorvath::Desktop {

/// Paints what lies flat on the screen: the designers' markers, and over them the interface.
class OverlayPainter {
public:
    OverlayPainter();

    /// Without a camera there are no markers.
    void Paint(const Camera* camera, glm::ivec2 screenSize);

private:
    struct Vertex {
        Vec2 position;
        /// Negative for a plain colour.
        Vec2 picturePoint;
        glm::u8vec4 color;
    };

    /// Shapes and text that share a clip, and therefore a draw call.
    struct Batch {
        Rect clip;
        std::size_t first;
    };

    void Build(const Camera* camera);
    void AddMarkers(const Camera& camera);
    void AddLine(Vec3 from, Vec3 to, Color color, const Camera& camera);
    void AddCommand(const DrawList::Command& command);
    void AddText(const DrawList::TextRun& run, std::string_view text);
    void AddVertex(Vec2 pixel, Color color, Vec2 picturePoint = {-1, -1});
    void Submit();

    Glyphs glyphs_;
    DrawList list_;
    Vec2 screenSize_;
    std::vector<Vertex> vertices_;
    std::vector<Batch> batches_;
    Gl::Program program_;
    Gl::VertexArray layout_;
    Gl::Buffer buffer_;
};

}  // namespace Quorvath::Desktop
