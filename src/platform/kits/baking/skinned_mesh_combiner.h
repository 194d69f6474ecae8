#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace Quorvath {

/// Merges the skinned meshes below its object.
class SkinnedMeshCombiner : public Component {
public:
    enum class MergeMethod { OneMeshPerMaterial, AllInOne };

    MergeMethod mergeMethod = MergeMethod::AllInOne;
    /// Without this it refuses meshes that do not all share their first bone.
    bool allowDifferentRootBones = false;
    /// The merged meshes go under the root bone, and their bounds move with it. The automatic one is this object.
    bool autoRootBone = false;
    Ref<Object> rootBone;
    std::string mergeName = "Combined";
    /// Metres added to each side of the bounds, for figures that move about after the merge.
    float roamingRoom = 20;
    /// What Combine made.
    std::vector<Ref<SkinnedMeshRenderer>> results;

    /// Does nothing once there are results.
    void Combine();

private:
    SkinnedMeshRenderer& TargetFor(const Renderer& source);
};

}  // namespace Quorvath
