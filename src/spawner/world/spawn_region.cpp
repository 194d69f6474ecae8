/*
 * Fires the region's handler and hands its database to the world spawner when a collider with the
 * trigger tag enters.
 */
#include "spawner/world/spawn_region.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/data/spawner_database.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(SpawnRegion, FIELDS(_triggerTag, _database, _onTriggeredEventHandler), OPERATIONS(Database));

void SpawnRegion::OnCreate()
{
    Owner().SetLayer(Layers::IgnoreRaycast);
}

void SpawnRegion::OnTriggerEnter(Collider& other)
{
    if (!other.Owner().HasTag(_triggerTag))
        return;
    // Listeners run before the switch, and also when there is no spawner to switch.
    _onTriggeredEventHandler.Fire();
    if (EldrithSpawner::Instance)
        EldrithSpawner::Instance->SwitchDatabase(_database);
}

}  // namespace Quorvath
