/*
 * Runs a countdown for each appearance of the object and then removes it. A spawn event marks the
 * object as spawned and restarts the countdown, a despawn event cancels it, and an unmarked object
 * counts down from its start.
 */
#include "spawner/spawned/timed_despawn.h"

#include "platform/reflect/reflect.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/global/eldrith_global.h"

namespace Quorvath {

REFLECT(TimedDespawn, FIELDS(_despwnTime, _spawned), OPERATIONS(OnSpawned, OnDespawned, Despawn));

void TimedDespawn::OnSpawned()
{
    _spawned = true;
    // Drops a countdown that OnStart may have begun before the spawn event, so only one runs.
    CancelAllCalls();
    CallLater("Despawn", _despwnTime);
}

void TimedDespawn::OnDespawned()
{
    CancelAllCalls();
}

void TimedDespawn::OnStart()
{
    if (!_spawned)
        CallLater("Despawn", _despwnTime);
}

void TimedDespawn::Despawn()
{
    CancelAllCalls();
    if (!_spawned) {
        Destroy(Owner());
        return;
    }
    if (const Ref<ISpawnable> spawnable = Owner().Get<ISpawnable>(); spawnable && IsRunning())
        spawnable->ForceDespawn();
    else if (EldrithGlobal::Instance)
        EldrithGlobal::Instance->Despawn(Owner());
}

}  // namespace Quorvath
