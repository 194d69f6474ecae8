#include "game/cash/timers.h"

#include "platform/kits/pooling/pooling.h"
#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"

namespace Quorvath {

REFLECT(DisableToRespawn, FIELDS(disableTime, respawnTime, respawnPosition, respawnRotation),
        OPERATIONS(DisableObjectInTime, DisableGameObjectAfterTime, Respawn));
REFLECT(DisableAfterTime, FIELDS(disableTime, _skinnedMeshRenderer, playerColliders, vehicleColliders),
        OPERATIONS(DisableObjectInTime, DisableGameObjectAfterTime));
REFLECT(RemoveParentForTime, FIELDS(originalParent), OPERATIONS(RemoveParent, RestoreParent));
REFLECT(SelfDestroy, FIELDS(m_time));

void DisableToRespawn::DisableObjectInTime()
{
    Start("DisableGameObjectAfterTime", DisableGameObjectAfterTime());
}

Routine DisableToRespawn::DisableGameObjectAfterTime()
{
    co_await Seconds(disableTime);
    Owner().SetActive(false);
    CallLater("Respawn", respawnTime);
}

void DisableToRespawn::Respawn()
{
    Owner().SetPositionAndRotation(respawnPosition, Euler(respawnRotation));
    Owner().SetActive(true);
}

void DisableAfterTime::DisableObjectInTime()
{
    CallLater("DisableGameObjectAfterTime", disableTime);
}

void DisableAfterTime::DisableGameObjectAfterTime()
{
    // A second request would remove the object's next user.
    CancelAllCalls();
    Pooling::Despawn(Owner());
}

void RemoveParentForTime::RemoveParent(float duration)
{
    // One that is out already must not forget where it belongs.
    if (Owner().Parent())
        originalParent = Owner().Parent();
    Owner().SetParent({});
    CallLater("RestoreParent", duration);
}

void RemoveParentForTime::RestoreParent()
{
    // A second request would hide the object the next time that it is shown.
    CancelAllCalls();
    if (originalParent)
        Owner().SetParent(originalParent);
    Owner().SetActive(false);
}

}  // namespace Quorvath
