/*
 * Settles the material, bounds and bones with which a mesh is shown. A renderer uses the shared
 * materials until its own copies are asked for, and then only the copies, which it destroys when
 * it goes. A skinned renderer first finds its bones by name at creation, and then measures its box
 * from where they stand.
 */
#include "platform/render/renderer.h"

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/render/frustum.h"
#include "platform/render/visibility.h"
#include "platform/scene/descendants.h"

namespace Quorvath {

REFLECT(Renderer, FIELDS(mesh, color, materials, castShadows, receiveShadows, hidesNearCamera),
        OPERATIONS(OwnMaterials, WorldBounds, IsVisible));
REFLECT(MeshRenderer, BASE(Renderer));
REFLECT(SkinnedMeshRenderer, BASE(Renderer), FIELDS(bones, localBounds), OPERATIONS(FitBounds));

const std::vector<Ref<Material>>& Renderer::OwnMaterials()
{
    // An empty list means that no copies were made yet. Once they exist, later changes to
    // `materials` no longer show.
    if (ownMaterials_.empty()) {
        // An empty slot gets a new material, so that the copies keep the same positions as the
        // shared ones.
        for (const Ref<Material>& shared : materials)
            ownMaterials_.push_back(shared ? CopyAsset(shared) : MakeAsset<Material>());
        if (materials.empty())
            ownMaterials_.push_back(MakeAsset<Material>());
    }
    return ownMaterials_;
}

const Material* Renderer::Look() const
{
    const std::vector<Ref<Material>>& used = ownMaterials_.empty() ? materials : ownMaterials_;
    return used.empty() ? nullptr : used.front().Get();
}

Bounds Renderer::LocalBounds() const
{
    return mesh ? mesh->LocalBounds() : Bounds{{}, {1, 1, 1}};
}

Bounds Renderer::WorldBounds() const
{
    return Owner().WorldPose().Apply(LocalBounds());
}

bool Renderer::IsVisible() const
{
    bool isVisible = false;
    Census<Camera>::Visit([&](const Camera& camera) { isVisible = isVisible || CameraView(camera).Shows(*this); });
    return isVisible;
}

void Renderer::OnEnable()
{
    Counted::OnEnable();
    Engine::Get<Visibility>();
}

void Renderer::OnDisable()
{
    Counted::OnDisable();
    // Listeners that stop together with it cannot be told that it has left the view.
    if (toldVisible_.value_or(false))
        toldVisible_.reset();
}

Renderer::~Renderer()
{
    // OnDestroy may have destroyed them already, so those that are gone are passed over.
    for (const Ref<Material>& material : ownMaterials_)
        if (material)
            Destroy(material);
}

void Renderer::OnDestroy()
{
    for (const Ref<Material>& material : ownMaterials_)
        Destroy(material);
}

Object* SkinnedMeshRenderer::Bone(int number) const
{
    // Vertices without a bone follow the renderer's own object.
    if (number == 0)
        return &Owner();
    return HasSlot(bones, number) ? Slot(bones, number).Get() : nullptr;
}

void SkinnedMeshRenderer::FitBounds()
{
    if (!mesh)
        return;
    // Absent until the first point, so that the box is not stretched to the origin.
    std::optional<Bounds> box;
    for (const MeshVertex& vertex : mesh->Vertices()) {
        if (const Object* bone = Bone(vertex.bone)) {
            // From the bone's space to the world and back into this object's, as a box without
            // size.
            const Bounds point{Owner().WorldPose().Undo(bone->WorldPose().Apply(vertex.position)), {}};
            box = box ? box->Joined(point) : point;
        }
    }
    localBounds = box.value_or(Bounds());
}

void SkinnedMeshRenderer::OnCreate()
{
    if (!mesh)
        return;
    if (bones.empty()) {
        for (const std::string& name : mesh->BoneNames()) {
            // A bone that is not found still takes up a slot, so that the ones after it keep their
            // numbers.
            if (!bones.emplace_back(FindDescendant(Owner(), name)))
                Log::ErrorOnce("{}: there is no bone '{}'", Label(), name);
        }
    }
    if (localBounds.size == Vec3()) {
        // Wide enough for the figure to reach out or lie down.
        FitBounds();
        // A figure of 1 by 2 by 0.5 has a longest side of 2 and gets a box of 4 by 3 by 4 around
        // the same centre.
        const float longest = std::max({localBounds.size.x, localBounds.size.y, localBounds.size.z});
        localBounds.size = {longest * 2, localBounds.size.y + longest / 2, longest * 2};
    }
}

}  // namespace Quorvath
