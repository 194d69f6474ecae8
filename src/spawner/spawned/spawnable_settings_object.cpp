/*
 * Lists the preset's fields for reflection; the class holds data only, so there are no operations
 * to register.
 */
#include "spawner/spawned/spawnable_settings_object.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SpawnableSettingsObject, FIELDS(spawnAction, despawnDelay, despawnCheckInterval, despawnRangeBuffer,
                                        requiresNavMesh, isPersistent, ignoreTotalSpawns));

}  // namespace Quorvath
