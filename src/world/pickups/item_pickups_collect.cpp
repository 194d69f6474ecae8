/*
 * Lets the player take a collectible by touch or through a direct call to Collect. It registers
 * with the manager at start, is counted there once, then plays its local effects and may remove
 * itself.
 */
#include "world/pickups/item_pickups_collect.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "save/cues.h"
#include "world/pickups/item_pickups_manager.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT_ENUM(ItemPickups_Collect::DestroyType, Hide, Destroy);
REFLECT(ItemPickups_Collect,
        FIELDS(addToManager, area, location, itemSlot, amount, hideObjects, objsToHide, usePickupPart, pickupPart,
               useLocalPickupSound, audSource, audClip, audVol, autoDestroy, destroyType, destroyWait, collected,
               locked),
        OPERATIONS(Collect));

void ItemPickups_Collect::OnStart()
{
    collected = locked = false;
    // Tried only here: if no manager exists yet, the pickup stays unregistered, though Collect can
    // still report it later.
    if (addToManager && ItemPickups_Manager::instance)
        ItemPickups_Manager::instance->Item_Add(Owner(), area, location, itemSlot, amount);
}

void ItemPickups_Collect::OnTriggerEnter(Collider& other)
{
    if (locked || collected || !IsPlayer(other))
        return;
    collected = true;
    Collect();
}

void ItemPickups_Collect::Collect()
{
    // Collect can also be called by a binding, so the lock, not collected, ensures that the pickup
    // counts once.
    if (std::exchange(locked, true))
        return;
    if (hideObjects)
        ShowAll(objsToHide, false);
    // Area and location are not passed; the manager works out the place from its own records.
    if (ItemPickups_Manager::instance)
        ItemPickups_Manager::instance->Item_Pickup(Owner(), itemSlot, amount);
    if (useLocalPickupSound)
        PlayOnce(audSource, audClip, audVol);
    if (usePickupPart)
        ShowIfSet(pickupPart, true);
    if (autoDestroy)
        Start("BuffDestroy", BuffDestroy());
}

Routine ItemPickups_Collect::BuffDestroy()
{
    // The object stays active during this wait, which gives sound and effects on it time to play.
    co_await Seconds(destroyWait);
    if (destroyType == DestroyType::Hide)
        Owner().SetActive(false);
    else
        Destroy(Owner());
}

}  // namespace Quorvath
