/*
 * Sends display-only items to the shared pop-up, and gives a real item to a caught backpack. For a
 * gift, StartInit must have filled itemRef and ItemManager_Catch must have found the backpack
 * before Give_Init or Give_Delay hands the item over.
 */
#include "save/hud/collect_feeds.h"

#include "platform/kits/character/inventory/backpack.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {

REFLECT(vCollectDisplay_Con,
        OPERATIONS(Catch_Item, Catch_FakeItem, StartDisplay_Init, Display_Destroy, ActionCheck, DisplayCheck,
                   NoDisplay_State, Display_Hide, Display_Show, Lock_State, Lock_DelayUpdate, Lock_StateDelay));
REFLECT(FakeItems_Holder::Events, FIELDS(onFakeItemsAdd));
REFLECT(FakeItems_Holder, FIELDS(fakeItems, events), OPERATIONS(FakeItems_Add, FakeItems_Clear));
REFLECT(vItemGive, FIELDS(item, itemMan, itemRef),
        OPERATIONS(StartInit, ItemManager_Catch, ItemManager_Clear, ItemManager_ClearDelay, Give_Init, Give_Delay));

void FakeItems_Holder::FakeItems_Add()
{
    // With nothing to send or no pop-up, onFakeItemsAdd does not fire either.
    if (fakeItems.empty() || !vCollectDisplay::instance)
        return;
    // A copy, because the pop-up's own callbacks may clear the list.
    for (const FakeItem& item : std::vector(fakeItems))
        vCollectDisplay::instance->Catch_FakeItem(item);
    events.onFakeItemsAdd.Fire();
}

void vItemGive::StartInit()
{
    // Built from the item assigned at this moment; after assigning another, call StartInit again.
    itemRef = {.id = item->id, .name = item->name, .amount = 1, .attributes = item->attributes};
}

void vItemGive::ItemManager_Catch(Ref<Object> newObj)
{
    itemMan = newObj->Get<Backpack>();
}

void vItemGive::ItemManager_ClearDelay(float delay)
{
    Start("ItemManClear_Buff", After(delay, [this] { ItemManager_Clear(); }));
}

void vItemGive::Give_Init()
{
    if (item)
        Forward(itemMan, &Backpack::AddItem, itemRef);
    ItemManager_ClearDelay(1);
}

void vItemGive::Give_Delay(float delay)
{
    // The backpack is looked up when the delay ends, so it must not be cleared before then.
    Start("GiveDelay_Buff", After(delay, [this] { Forward(itemMan, &Backpack::AddItem, itemRef); }));
}

}  // namespace Quorvath
