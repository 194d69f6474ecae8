#pragma once

#include "platform/kits/character/inventory/item.h"
#include "save/connector.h"
#include "save/hud/collect_display.h"

namespace Quorvath {

class Backpack;

/// Lets a scene or a template drive the collected-items pop-up without a reference to it.
class vCollectDisplay_Con : public Component {
public:
    using Display = vCollectDisplay;

    void Catch_Item(Ref<Item> newItem) { Forward(Display::instance, &Display::Catch_Item, newItem); }
    void Catch_FakeItem(const FakeItem& item) { Forward(Display::instance, &Display::Catch_FakeItem, item); }
    void StartDisplay_Init() { Forward(Display::instance, &Display::StartDisplay_Init); }
    void Display_Destroy() { Forward(Display::instance, &Display::Display_Destroy); }
    void ActionCheck(const std::string& action) { Forward(Display::instance, &Display::ActionCheck, action); }
    void DisplayCheck() { Forward(Display::instance, &Display::DisplayCheck); }
    void NoDisplay_State(bool state) { Forward(Display::instance, &Display::NoDisplay_State, state); }
    void Display_Hide() { Forward(Display::instance, &Display::Display_Hide); }
    void Display_Show() { Forward(Display::instance, &Display::Display_Show); }
    void Lock_State(bool newLock) { Forward(Display::instance, &Display::Lock_State, newLock); }
    void Lock_DelayUpdate(float delay) { Forward(Display::instance, &Display::Lock_DelayUpdate, delay); }
    void Lock_StateDelay(bool newLock) { Forward(Display::instance, &Display::Lock_StateDelay, newLock); }
};

/// A batch of display-only items for the pop-up.
class FakeItems_Holder : public Component {
public:
    struct Events {
        Callbacks<> onFakeItemsAdd;
    };

    std::vector<FakeItem> fakeItems;
    Events events;

    void FakeItems_Add();
    void FakeItems_Clear() { fakeItems.clear(); }
};

/// Gives one item to an inventory that it has caught.
class vItemGive : public Component {
public:
    Ref<Item> item;
    Ref<Backpack> itemMan;
    ItemReference itemRef;

    void OnStart() override { StartInit(); }

    void StartInit();
    void ItemManager_Catch(Ref<Object> newObj);
    void ItemManager_Clear() { itemMan = {}; }
    void ItemManager_ClearDelay(float delay);
    /// Gives the item, and forgets the inventory a second later.
    void Give_Init();
    void Give_Delay(float delay);
};

}  // namespace Quorvath
