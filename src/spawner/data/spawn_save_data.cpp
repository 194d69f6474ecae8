/*
 * Describes a saved spawn to reflection, from animator layer up to the whole list.
 */
#include "spawner/data/spawn_save_data.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(AnimLayerData, FIELDS(hash));
// `AnimLayerData` here is the member, a vector, not the type of the same name.
REFLECT(ExtraAIData, FIELDS(Rotation, AnimLayerData, HealthValue, objectData));
REFLECT(SpawnSaveData, FIELDS(spawnData, extraAIData));
REFLECT(SpawnSaveDataList, FIELDS(spawnSaveData));

}  // namespace Quorvath
