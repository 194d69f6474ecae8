#pragma once

#include <string>
#include <vector>

#include "platform/render/renderer.h"

namespace Quorvath {

/// The one material that stands for all of a kind of object once it is baked. The colours go into the vertices.
class BakeResults : public Asset {
public:
    /// Empty for the plain look.
    Ref<Material> material;
};

/// Merges the meshes of several objects into one skinned mesh.
class MeshBaker : public Component {
public:
    /// What the baker is working on. A bake adds to it, so clear it before an unrelated one.
    struct Combiner {
        Ref<Object> resultSceneObject;
        Ref<Mesh> mesh;
        Ref<SkinnedMeshRenderer> targetRenderer;
    };

    Ref<BakeResults> textureBakeResults;
    /// Where the result goes; under the baker when this is empty.
    Ref<Object> parentSceneObject;
    Combiner combiner;

    /// Lists objects for the next Apply.
    void AddObjects(const std::vector<Ref<Object>>& objects);
    /// Merges the renderers of the listed objects, and switches them off.
    void Apply();
    /// The way from the parent to the object that shows the merged mesh.
    std::string ResultPath() const;

private:
    std::string ContainerName() const { return Owner().Name() + "-result"; }
    std::string MeshName() const { return Owner().Name() + "-mesh"; }

    std::vector<Ref<Object>> listed_;
};

}  // namespace Quorvath
