/*
 * Each death of the Health beside it restarts a delayed removal.
 */
#include "platform/kits/character/health/destroy_on_death.h"

#include "platform/kits/character/health/health.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(DestroyOnDeath, FIELDS(delay));

void DestroyOnDeath::OnCreate()
{
    if (const Ref<Health> health = Owner().Get<Health>())
        health->onDead.Add(this, [this] { Restart("Remove", Remove()); });
}

Routine DestroyOnDeath::Remove()
{
    co_await Seconds(delay);
    // Checked after the wait, so one revived and active by then is kept.
    if (!IsAlive(Owner()))
        Destroy(Owner());
}

}  // namespace Quorvath
