/*
 * Lists every field of a spawn request for reflection. The three rule lists hold rule records
 * whose own fields are registered apart, in `rule_data.cpp`.
 */
#include "spawner/data/spawn_data.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/object.h"

namespace Quorvath {

REFLECT(SpawnData, FIELDS(spawnPrefab, spawnCategory, spawnPos, spawnRot, populationCap, ignoreTotalSpawns,
                          ignorePlayerFOV, timeOfDay, minScale, maxScale, origScale, weatherRules, seasonRules,
                          questRules, spawnGuid, spawnAreaGuid, waveSpawnerGuid, waveItemGuid, spawnInAir, minAltitude,
                          maxAltitude, randomChance, herdID, markPersistent, ignoreRaycast));

}  // namespace Quorvath
