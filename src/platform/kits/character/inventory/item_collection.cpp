/*
 * Ties a pickup's items to the action trigger beside it, so that pressing the action puts them
 * into the collector's backpack.
 */
#include "platform/kits/character/inventory/item_collection.h"

#include "platform/kits/character/actions/action_trigger.h"
#include "platform/kits/character/inventory/backpack.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ItemCollection, FIELDS(items, destroyAfter), OPERATIONS(GiveTo));

void ItemCollection::OnCreate()
{
    const Ref<ActionTrigger> trigger = Owner().Get<ActionTrigger>();
    if (!trigger)
        return;
    // Either flag is enough: a trigger already set to be destroyed stays so.
    trigger->destroyAfter = trigger->destroyAfter || destroyAfter;
    trigger->onPressAction.Add(this, &ItemCollection::GiveTo);
}

void ItemCollection::GiveTo(Ref<Object> collector)
{
    const Ref<Backpack> backpack = collector ? collector->Get<Backpack>() : nullptr;
    // Without a collector or a backpack, nothing is added.
    for (int index = 0; backpack && index < Count(items); ++index)
        backpack->AddItem(ItemReference(At(items, index)));
}

}  // namespace Quorvath
