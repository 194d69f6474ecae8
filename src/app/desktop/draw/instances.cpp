/*
 * Collects the renderers of a frame and draws them in batches that share a mesh, a winding and
 * whether they dissolve. BeginFrame comes first, then Add for each renderer, then Draw for each
 * kind and sight wanted. Draw selects and sorts what is seen, writes attributes and bone matrices
 * for all of it, and makes one call for each run of equal batches. Entries point to their
 * renderers, which must stay alive until the last Draw.
 */
#include "app/desktop/draw/instances.h"

#include <tuple>

namespace Quorvath::Desktop {
namespace {

/// The shader counts on it.
constexpr std::size_t BonesInARow = 256;

float DissolveOf(const Material* material)
{
    // The stronger of the two counts: a dissolve of 0.2 with a cutoff of 0.5 gives 0.5.
    return material ? Clamp01(std::max(material->dissolve, material->cutoff)) : 0;
}

float AlphaOf(const Material* material)
{
    // The alpha of a material that is not transparent is ignored, so it counts as 1.
    return material && material->IsTransparent() ? Clamp01(material->color.a) : 1;
}

}  // namespace

void Instances::BeginFrame()
{
    entries_.clear();
    std::erase_if(meshes_, [](const auto& entry) { return !entry.first; });
}

void Instances::Add(const Renderer& renderer)
{
    const float dissolve = DissolveOf(renderer.Look());
    const float alpha = AlphaOf(renderer.Look());
    // Wholly dissolved or wholly clear things are left out. Both values are clamped, so comparing
    // them exactly works.
    if (dissolve == 1 || alpha == 0)
        return;
    // A negative product means that an odd number of axes is flipped, which reverses the winding:
    // (-1, 1, 1) is mirrored, (-1, -1, 1) is not.
    const Vec3 scale = renderer.Owner().Scale();
    entries_.push_back({&renderer,
                        renderer.WorldBounds(),
                        {dissolve > 0, scale.x * scale.y * scale.z < 0, renderer.mesh},
                        alpha < 1 ? Kind::Transparent : Kind::Opaque});
}

void Instances::Draw(Kind kind, const Sight& sight, Shaders& shaders, SurfaceStyle style)
{
    Select(kind, sight);
    if (seen_.empty())
        return;
    attributes_.clear();
    bones_.clear();
    for (const Entry& entry : seen_)
        Describe(entry);
    UploadBones();
    Gl::Fill(GL_ARRAY_BUFFER, attributeBuffer_, attributes_);

    style.geometry = Geometry::Instances;
    // Sorting has put equal batches side by side, so each run from `first` up to `end` is one
    // call: A, A, B is drawn as two of A and then one of B.
    for (std::size_t first = 0, end = 0; first < seen_.size(); first = end) {
        const Batch& batch = seen_[first].batch;
        while (end < seen_.size() && seen_[end].batch == batch)
            ++end;
        style.dissolves = batch.dissolves;
        shaders.UseSurface(style);
        DrawBatch(batch, first, end - first);
    }
    // DrawBatch may leave the winding turned for mirrored things, which would spoil whatever is
    // drawn next.
    glFrontFace(GL_CW);
}

void Instances::Select(Kind kind, const Sight& sight)
{
    seen_.clear();
    for (Entry& entry : entries_) {
        if (entry.kind == kind && sight.Takes(*entry.renderer, entry.bounds)) {
            // Water is seen through whatever stands in it, so a thing counts as far as its far side.
            entry.distance = Distance(sight.eye, entry.bounds.center) + Length(entry.bounds.Extents());
            seen_.push_back(entry);
        }
    }
    // Transparent things go from far to near, before any grouping: -10 sorts ahead of -4. For
    // opaque ones the first part is always 0, so they group by batch, and go from near to far
    // within it to let the depth test spare hidden pixels.
    const auto keyOf = [kind](const Entry& entry) {
        return std::tuple(kind == Kind::Transparent ? -entry.distance : 0, entry.batch.dissolves,
                          entry.batch.isMirrored, entry.batch.mesh.Serial(), entry.distance);
    };
    std::sort(seen_.begin(), seen_.end(), [&](const Entry& a, const Entry& b) { return keyOf(a) < keyOf(b); });
}

void Instances::Describe(const Entry& entry)
{
    const Renderer& renderer = *entry.renderer;
    const Material* look = renderer.Look();
    // One element for each seen entry, in the same order, since DrawBatch finds them by position.
    // The first detail is where the entry's matrices begin: after an entry with 3 bones, the next
    // one starts at 3.
    attributes_.push_back({Packed(renderer.color), Packed(look ? look->color.WithAlpha(AlphaOf(look)) : Colors::White),
                           Packed(look ? look->emission : Colors::Black),
                           Vec3(bones_.size(), DissolveOf(look), renderer.receiveShadows ? 1 : 0)});

    const auto* skinned = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
    for (int number = 0, count = Stored(renderer.mesh).boneCount; number < count; ++number) {
        // A renderer without a skin repeats its owner's matrix for each bone that the mesh names.
        // A missing or inactive bone gets zeros, which draw its vertices together into one point.
        const Object* bone = skinned ? skinned->Bone(number) : &renderer.Owner();
        // GLM stores columns, so the matrix is transposed to get at its rows. The fourth row of a
        // pose is constant and is left out.
        const Mat4 rows = bone && bone->IsActive() ? glm::transpose(bone->WorldPose().Matrix()) : Mat4(0);
        bones_.push_back({rows[0], rows[1], rows[2]});
    }
}

void Instances::UploadBones()
{
    // The texture takes only whole rows, so the list is padded: 300 bones need 300 / 256 + 1 = 2
    // rows. There is always at least one.
    const std::size_t rowCount = bones_.size() / BonesInARow + 1;
    bones_.resize(rowCount * BonesInARow);
    Gl::Bind(Gl::Unit::Bones, boneTexture_);
    // Blending neighbouring texels would mix up the numbers of different rows and bones.
    Gl::SetFilter(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, BonesInARow * 3, static_cast<GLsizei>(rowCount), 0, GL_RGBA, GL_FLOAT,
                 bones_.data());
}

void Instances::DrawBatch(const Batch& batch, std::size_t first, std::size_t count)
{
    glBindVertexArray(Stored(batch.mesh).layout);
    glBindBuffer(GL_ARRAY_BUFFER, attributeBuffer_);
    // The instances of a batch start at `first` in the shared buffer, and the draw call has no
    // parameter for that, so the attributes are pointed further in. This has to be done anew for
    // each batch.
    const auto feed = [first](GLuint location, GLint size, GLenum type, std::size_t offset) {
        Gl::SetAttribute(location, size, type, sizeof(Attributes), first * sizeof(Attributes) + offset,
                         Gl::Per::Instance);
    };
    feed(5, 4, GL_UNSIGNED_BYTE, offsetof(Attributes, paint));
    feed(6, 4, GL_UNSIGNED_BYTE, offsetof(Attributes, tint));
    feed(7, 4, GL_UNSIGNED_BYTE, offsetof(Attributes, emission));
    feed(8, 3, GL_FLOAT, offsetof(Attributes, details));
    glFrontFace(batch.isMirrored ? GL_CCW : GL_CW);
    Gl::DrawTriangles(batch.mesh->Indices().size(), count);
}

Instances::StoredMesh& Instances::Stored(Ref<Mesh> mesh)
{
    StoredMesh& stored = meshes_[mesh];
    // Uploads only when the mesh's revision differs from the stored one.
    if (std::exchange(stored.revision, mesh->Revision()) != mesh->Revision()) {
        // The vertex array remembers its index buffer, so it must be bound before the indices are
        // filled.
        glBindVertexArray(stored.layout);
        Gl::Fill(GL_ELEMENT_ARRAY_BUFFER, stored.indices, mesh->Indices(), GL_STATIC_DRAW);
        Gl::Fill(GL_ARRAY_BUFFER, stored.vertices, mesh->Vertices(), GL_STATIC_DRAW);
        DescribeMeshVertices();
        // Bones are numbered from 0, so the highest number plus one is how many matrices Describe
        // has to write.
        for (const MeshVertex& vertex : mesh->Vertices())
            stored.boneCount = std::max(stored.boneCount, vertex.bone + 1);
    }
    return stored;
}

}  // namespace Quorvath::Desktop
