#pragma once

#include "platform/scene/object.h"

/// Reuses the copies of templates in place of making and destroying them.
namespace Quorvath::Pooling {

/// An active copy of `original` at a world pose: one that was despawned, or else a new one.
Ref<Object> Spawn(Ref<Object> original, Vec3 position, Quat rotation, Ref<Object> parent = {});

/// Deactivates an object, and keeps it for reuse if it came from Spawn. Unless it keeps its parent, it moves under the
/// object "Pool". Despawning it again changes nothing.
void Despawn(Ref<Object> object, bool keepParent = false);

}  // namespace Quorvath::Pooling
