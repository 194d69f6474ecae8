#pragma once

#include <unordered_map>

#include "app/desktop/draw/shaders.h"
#include "app/desktop/draw/view.h"

namespace Quorvath::Desktop {

/// Draws everything that stands still in one call. The vertices lie in one buffer, in the world's space, and each pass
/// picks the triangles of what it can see, nearest first.
class Scenery {
public:
    Scenery();

    void BeginFrame();
    /// Takes a plain renderer for this frame, unless it has ever been seen to change.
    bool Take(Renderer& renderer);
    /// Stores the vertices of the newcomers.
    void Upload();
    void Draw(const Sight& sight, Shaders& shaders, SurfaceStyle style);

private:
    /// A renderer as it was when first seen.
    struct Piece {
        Ref<Renderer> renderer;
        Pose pose;
        Color color;
        Ref<Mesh> mesh;
        std::uint32_t revision = 0;
        Bounds bounds;
        bool hasChanged = false;
        std::optional<std::size_t> firstVertex;
    };

    void MakeRoom();
    void Store(Piece& piece);

    /// By the renderers' serial numbers.
    std::unordered_map<std::uint32_t, Piece> pieces_;
    std::size_t piecesAfterSweep_ = 0;
    std::vector<Piece*> taken_;
    std::vector<std::pair<float, const Piece*>> seen_;
    std::vector<std::uint32_t> indices_;
    Mesh placed_;

    Gl::VertexArray layout_;
    Gl::Buffer vertexBuffer_;
    Gl::Buffer indexBuffer_;
    std::size_t vertexCount_ = 0;
    std::size_t vertexCapacity_ = 0;
};

}  // namespace Quorvath::Desktop
