/*
 * Collects objects in a list and, on Apply, merges their renderers into one skinned mesh with one
 * material. The colours are worked out per renderer and passed along with its triangles. The
 * result is kept in the combiner, so a later Apply adds to the same mesh until the combiner is
 * cleared.
 */
#include "platform/kits/baking/mesh_baker.h"

#include "platform/kits/baking/merging.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BakeResults, FIELDS(material));
REFLECT(MeshBaker::Combiner, FIELDS(resultSceneObject, mesh, targetRenderer));
REFLECT(MeshBaker, FIELDS(textureBakeResults, parentSceneObject, combiner), OPERATIONS(AddObjects, Apply, ResultPath));

namespace {

/// The renderer's colour as its material, which the bake leaves behind, tints it.
Color BakedColor(const Renderer& renderer)
{
    const Color own = renderer.color;
    const Color tint = renderer.Look() ? renderer.Look()->color : Colors::White;
    // Multiplied channel by channel: a red of 0.5 under a tint of 0.5 gives 0.25.
    return {own.r * tint.r, own.g * tint.g, own.b * tint.b};
}

}  // namespace

void MeshBaker::AddObjects(const std::vector<Ref<Object>>& objects)
{
    listed_.insert(listed_.end(), objects.begin(), objects.end());
}

void MeshBaker::Apply()
{
    if (!combiner.resultSceneObject)
        combiner.resultSceneObject = Object::Create(ContainerName(), parentSceneObject ? parentSceneObject : Owner());
    if (!combiner.targetRenderer)
        combiner.targetRenderer = CreateMergeTarget(MeshName(), combiner.resultSceneObject);
    SkinnedMeshRenderer& target = *combiner.targetRenderer;
    combiner.mesh = target.mesh;

    // Empties the list as it goes, so the next Apply starts afresh. Objects destroyed since they
    // were listed are skipped.
    for (const Ref<Object>& object : std::exchange(listed_, {})) {
        if (!object)
            continue;
        for (const Ref<Renderer>& source : object->GetAll<Renderer>())
            MergeInto(target, *source, BakedColor(*source));
    }
    if (textureBakeResults && textureBakeResults->material)
        target.materials = {textureBakeResults->material};
    // Comes last, when all the triangles are in.
    target.FitBounds();
}

std::string MeshBaker::ResultPath() const
{
    return ContainerName() + '/' + MeshName();
}

}  // namespace Quorvath
