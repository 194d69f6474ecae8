/*
 * Lists the herd asset's own fields, its member entries included, for reflection.
 */
#include "spawner/data/spawner_herd.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SpawnerHerd, FIELDS(herdName, herdPrefabs, minPopulation, maxPopulation, spawnRadius));

}  // namespace Quorvath
