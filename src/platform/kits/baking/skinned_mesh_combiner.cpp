/*
 * Gathers the enabled skinned renderers below the object, checks their root bones, then merges
 * each into a target chosen by the merge method. Results double as the list of targets and as the
 * mark that the work is done.
 */
#include "platform/kits/baking/skinned_mesh_combiner.h"

#include "platform/kits/baking/merging.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(SkinnedMeshCombiner::MergeMethod, OneMeshPerMaterial, AllInOne);
REFLECT(SkinnedMeshCombiner,
        FIELDS(mergeMethod, allowDifferentRootBones, autoRootBone, rootBone, mergeName, roamingRoom, results),
        OPERATIONS(Combine));

namespace {

bool HaveDifferentRoots(Ref<SkinnedMeshRenderer> a, Ref<SkinnedMeshRenderer> b)
{
    const auto rootOf = [](const SkinnedMeshRenderer& skin) {
        return skin.bones.empty() ? skin.Owner() : skin.bones.front();
    };
    return rootOf(*a) != rootOf(*b);
}

}  // namespace

void SkinnedMeshCombiner::Combine()
{
    if (!results.empty())
        return;
    std::vector<Ref<SkinnedMeshRenderer>> sources = Owner().GetAllInChildren<SkinnedMeshRenderer>();
    // Done before the root check, so that a renderer that is switched off can neither fail it nor
    // get a target.
    std::erase_if(sources, [](Ref<SkinnedMeshRenderer> source) { return !source->IsEnabled(); });
    // Comparing neighbours is enough: unless all roots are equal, some pair side by side differs.
    // It throws before anything is merged.
    if (!allowDifferentRootBones &&
        std::adjacent_find(sources.begin(), sources.end(), HaveDifferentRoots) != sources.end())
        throw GameError("the meshes to merge have different root bones");

    for (const Ref<SkinnedMeshRenderer>& source : sources)
        MergeInto(TargetFor(*source), *source, source->color);
    for (const Ref<SkinnedMeshRenderer>& result : results) {
        result->FitBounds();
        // Twice the room, as size spans both sides: 20 adds 40 along each axis.
        result->localBounds.size += Vec3(2 * roamingRoom);
    }
}

SkinnedMeshRenderer& SkinnedMeshCombiner::TargetFor(const Renderer& source)
{
    for (const Ref<SkinnedMeshRenderer>& result : results) {
        // With AllInOne the first result takes everything, so the first source's materials serve
        // for all.
        if (mergeMethod == MergeMethod::AllInOne || result->materials == source.materials)
            return *result;
    }
    results.push_back(CreateMergeTarget(mergeName, autoRootBone || !rootBone ? Owner() : rootBone));
    results.back()->materials = source.materials;
    return *results.back();
}

}  // namespace Quorvath
