#include "game/vehicles/despawn_on_death.h"

#include "game/conventions.h"
#include "platform/reflect/reflect.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(DespawnOnDeath, FIELDS(_eldrithSpawner, delayTime), OPERATIONS(DelayedDespawn, OnDeathDespawn));

void DespawnOnDeath::OnStart()
{
    _eldrithSpawner = FindByName(SpawnerObjectName)->Get<EldrithSpawner>();
}

void DespawnOnDeath::DelayedDespawn()
{
    CallLater("OnDeathDespawn", delayTime);
}

void DespawnOnDeath::OnDeathDespawn()
{
    _eldrithSpawner->Despawn(Owner());
}

void DespawnOnDeath::OnDespawned()
{
    // Left pending, the call would take the instance away from its next life.
    CancelCall("OnDeathDespawn");
}

}  // namespace Quorvath
