/*
 * Makes the spawn lists, the proximity records and the category caps known to reflection, field by
 * field.
 */
#include "spawner/data/spawn_lists.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SpawnListData, FIELDS(spawnInfoData));
REFLECT(ProximitySpawnData, FIELDS(minRange, maxRange, spawnInfoData));
REFLECT(ProximitySpawnsList, FIELDS(proximitySpawns));
REFLECT(SpawnCategoryData, FIELDS(categoryName, maxSpawns));

}  // namespace Quorvath
