#include "platform/kits/baking/merging.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

/// Ties the life of a mesh that was made at run time to an object. It lets the mesh go when it is freed, not in an
/// OnDestroy: an object that was never switched on (a flock too far off to be shown, say) gets none.
class MeshOwner : public Component {
public:
    Ref<Mesh> mesh;

    ~MeshOwner() override { DestroyNow(mesh); }
};

REFLECT(MeshOwner);

namespace {

void ShiftMesh(Renderer& renderer, Vec3 shift)
{
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer))
        skinned->localBounds.center += shift;
    const Ref<Mesh> shared = renderer.mesh;
    if (!shared)
        return;
    if (const Ref<MeshOwner> owner = renderer.Owner().Get<MeshOwner>(); !owner || owner->mesh != shared)
        GiveOwnMesh(renderer)->Append(*shared);
    renderer.mesh->Translate(shift);
}

}  // namespace

Ref<Mesh> GiveOwnMesh(Renderer& renderer)
{
    renderer.mesh = MakeAsset<Mesh>();
    renderer.mesh->name = renderer.Owner().Name();
    renderer.Owner().Add<MeshOwner>()->mesh = renderer.mesh;
    return renderer.mesh;
}

Ref<SkinnedMeshRenderer> CreateMergeTarget(std::string_view name, Ref<Object> parent)
{
    const Ref<Object> object = Object::Create(name, parent);
    object->SetLayer(parent->Layer());
    return object->Add<SkinnedMeshRenderer>([](SkinnedMeshRenderer& renderer) { GiveOwnMesh(renderer); });
}

void MergeInto(SkinnedMeshRenderer& target, Renderer& source, Color color)
{
    if (&source == &target || !source.IsEnabled())
        return;
    source.SetEnabled(false);
    if (!source.mesh)
        return;
    target.bones.emplace_back(source.Owner());
    target.mesh->Append(*source.mesh, {}, color, Count(target.bones));
    if (const auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&source)) {
        const int boneCount = std::max(Count(skinned->bones), Count(source.mesh->BoneNames()));
        for (int number = 1; number <= boneCount; ++number)
            target.bones.emplace_back(HasSlot(skinned->bones, number) ? Slot(skinned->bones, number) : nullptr);
    } else {
        // A plain renderer draws every part at its own pose, whatever bone the part names.
        target.bones.resize(target.bones.size() + source.mesh->BoneNames().size(), source.Owner());
    }
}

void MovePivot(Object& object, Vec3 position)
{
    const Vec3 shift = -object.WorldPose().Undo(position);
    object.SetPosition(position);
    for (Object* child : object.Children())
        child->SetLocalPosition(child->LocalPosition() + shift);
    for (const Ref<Renderer>& renderer : object.GetAll<Renderer>())
        ShiftMesh(*renderer, shift);
}

}  // namespace Quorvath
