/*
 * Bakes still renderers into world space once and afterwards rebuilds just the index list for each
 * pass. A frame must run in order: begin, take the renderers, upload, then draw as many passes as
 * needed. The pieces last across frames, while the taken list points into them for one frame; the
 * map keeps its elements in place as it grows, so those pointers hold.
 */
#include "app/desktop/draw/scenery.h"

namespace Quorvath::Desktop {
namespace {

// Refuses what the shared shader cannot show: derived types, an own look, surfaces without
// shadows, and mirrored scales, whose triangles would turn inside out. A scale of (-1, 1, 1)
// fails, but (-1, -1, 1) is a mere rotation and passes.
bool IsPlain(const Renderer& renderer)
{
    const Vec3 scale = renderer.Owner().Scale();
    return &renderer.GetType() == &Reflect::TypeOf<MeshRenderer>() && !renderer.Look() && renderer.receiveShadows &&
           scale.x * scale.y * scale.z > 0;
}

}  // namespace

Scenery::Scenery()
{
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    DescribeMeshVertices();
}

void Scenery::BeginFrame()
{
    taken_.clear();
    // Sweeping after the map has more than doubled keeps the cost rare. The taken list is emptied
    // first, as erasing would leave it with dangling pointers.
    if (pieces_.size() > piecesAfterSweep_ * 2) {
        std::erase_if(pieces_, [](const auto& entry) { return !entry.second.renderer; });
        piecesAfterSweep_ = pieces_.size();
    }
}

bool Scenery::Take(Renderer& renderer)
{
    if (!IsPlain(renderer))
        return false;
    const Pose& pose = renderer.Owner().WorldPose();
    const auto [entry, isNew] = pieces_.try_emplace(renderer.Serial());
    Piece& piece = entry->second;
    if (isNew)
        piece = {renderer, pose, renderer.color, renderer.mesh, renderer.mesh->Revision(), renderer.WorldBounds()};

    // Compares with the first sighting, not the last frame, and the flag sticks: a renderer that
    // moves and returns stays out.
    piece.hasChanged |= pose.position != piece.pose.position || pose.rotation != piece.pose.rotation ||
                        pose.scale != piece.pose.scale || renderer.color != piece.color ||
                        renderer.mesh != piece.mesh || renderer.mesh->Revision() != piece.revision;
    if (!piece.hasChanged)
        taken_.push_back(&piece);
    return !piece.hasChanged;
}

void Scenery::Upload()
{
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    MakeRoom();
    for (Piece* piece : taken_) {
        if (!piece->firstVertex)
            Store(*piece);
    }
}

/// A full buffer is begun afresh, which also drops the vertices of whatever has gone.
void Scenery::MakeRoom()
{
    std::size_t all = 0;
    std::size_t missing = 0;
    for (const Piece* piece : taken_) {
        all += piece->mesh->Vertices().size();
        missing += piece->firstVertex ? 0 : piece->mesh->Vertices().size();
    }
    if (vertexCount_ + missing <= vertexCapacity_)
        return;

    constexpr std::size_t Spare = 100'000;
    vertexCount_ = 0;
    // For 400,000 taken vertices this makes room for 600,000.
    vertexCapacity_ = all + all / 4 + Spare;
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexCapacity_ * sizeof(MeshVertex)), nullptr,
                 GL_STATIC_DRAW);
    // Pieces not taken this frame lose their place too, because their offsets refer to the
    // discarded contents.
    for (auto& entry : pieces_)
        entry.second.firstVertex.reset();
}

void Scenery::Store(Piece& piece)
{
    placed_.Clear();
    placed_.Append(*piece.mesh, piece.pose, piece.color);
    const std::vector<MeshVertex>& vertices = placed_.Vertices();
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(vertexCount_ * sizeof(MeshVertex)),
                    static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data());
    piece.firstVertex = std::exchange(vertexCount_, vertexCount_ + vertices.size());
}

void Scenery::Draw(const Sight& sight, Shaders& shaders, SurfaceStyle style)
{
    // By the distance to the middle, so that wide ground comes after the houses that hide it.
    seen_.clear();
    for (const Piece* piece : taken_) {
        if (sight.Takes(*piece->renderer, piece->bounds))
            seen_.emplace_back(Distance(sight.eye, piece->bounds.center), piece);
    }
    std::sort(seen_.begin(), seen_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

    indices_.clear();
    for (const auto& [distance, piece] : seen_) {
        // Upload must have given the piece its place by now. With a first vertex of 1000, the
        // mesh's index 2 becomes 1002.
        const auto first = static_cast<std::uint32_t>(*piece->firstVertex);
        for (const std::uint32_t index : piece->mesh->Indices())
            indices_.push_back(first + index);
    }
    style.geometry = Geometry::Scenery;
    shaders.UseSurface(style);
    glBindVertexArray(layout_);
    // The index buffer's binding belongs to the vertex array, so the layout has to be bound before
    // this.
    Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_, indices_);
    Gl::DrawTriangles(indices_.size());
}

}  // namespace Quorvath::Desktop
