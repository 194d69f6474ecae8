#pragma once

#include "platform/render/renderer.h"

namespace Quorvath {

/// Gives a renderer a new, empty mesh, which is destroyed with its object.
Ref<Mesh> GiveOwnMesh(Renderer& renderer);

/// A new object under `parent`, with a renderer whose mesh is empty.
Ref<SkinnedMeshRenderer> CreateMergeTarget(std::string_view name, Ref<Object> parent);

/// Adds a renderer's triangles to the target's mesh and switches that renderer off. Its object and its bones become
/// bones of the target, so wheels still turn and wings still beat. `color` is for the parts that have none.
void MergeInto(SkinnedMeshRenderer& target, Renderer& source, Color color);

/// Moves an object's origin to a point of the world, leaving its mesh and its children where they are.
void MovePivot(Object& object, Vec3 position);

}  // namespace Quorvath
