#pragma once

#include <map>

#include "app/desktop/draw/shaders.h"
#include "app/desktop/draw/view.h"

namespace Quorvath::Desktop {

/// Draws what moves or has a material, with one call for all the renderers of a mesh. Their poses reach the shader in a
/// texture, one matrix for each bone.
class Instances {
public:
    enum class Kind { Opaque, Transparent };

    void BeginFrame();
    void Add(const Renderer& renderer);
    void Draw(Kind kind, const Sight& sight, Shaders& shaders, SurfaceStyle style);

private:
    struct StoredMesh {
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Buffer indices;
        std::uint32_t revision = 0;
        int boneCount = 0;
    };

    /// Renderers that agree in this can share a call.
    struct Batch {
        bool dissolves;
        bool isMirrored;
        Ref<Mesh> mesh;

        bool operator==(const Batch&) const = default;
    };

    struct Entry {
        const Renderer* renderer;
        Bounds bounds;
        Batch batch;
        Kind kind;
        /// Only for the pass that is being drawn.
        float distance = 0;
    };

    struct Attributes {
        glm::u8vec4 paint;
        glm::u8vec4 tint;
        glm::u8vec4 emission;
        Vec3 details;
    };

    void Select(Kind kind, const Sight& sight);
    void Describe(const Entry& entry);
    void UploadBones();
    void DrawBatch(const Batch& batch, std::size_t first, std::size_t count);
    StoredMesh& Stored(Ref<Mesh> mesh);

    std::map<Ref<Mesh>, StoredMesh> meshes_;
    std::vector<Entry> entries_;
    std::vector<Entry> seen_;
    std::vector<Attributes> attributes_;
    /// The three upper rows of each bone's matrix.
    std::vector<std::array<Vec4, 3>> bones_;
    Gl::Buffer attributeBuffer_;
    Gl::Texture boneTexture_;
};

}  // namespace Quorvath::Desktop
