/*
 * Registers the spawner's reflected types in one call, so a new component or asset of this module
 * has to be added to the list.
 */
#include "enemy_spawner/types.h"

#include "enemy_spawner/object_pooling.h"
#include "enemy_spawner/spawner_settings.h"
#include "enemy_spawner/zone_position.h"

namespace Quorvath {

void RegisterEnemySpawnerTypes()
{
    using namespace Halvenpike;
    Reflect::Types<vGroupAI, vFsmAISpawner, vSpawnerSettings, vManualPosition, vZonePosition, vObjectPooling,
                   vObjectPoolingZone>::Register();
}

}  // namespace Quorvath
