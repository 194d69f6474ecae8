/*
 * Counts collectibles by area, location and kind, and writes the counts to the main display and
 * the menu. Pickups enter through Item_Add, MenuInit adds up the totals, and Item_Pickup raises
 * the counters before it refreshes the texts. A Kind holds the three positions, counted from 1,
 * and addresses both the data lists and the menu lists, so the two must keep the same order.
 */
#include "world/pickups/item_pickups_manager.h"

#include <fmt/format.h>

#include "platform/audio/audio_source.h"
#include "platform/kits/character/ui/fading_canvas.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "save/cues.h"
#include "world/area_tabs.h"
#include "world/steps.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

REFLECT(ItemPickups_Manager, BASE(ToggleWindow),
        FIELDS(easyTravel, fadeCanvas, menuSounds, toolBarSel, selectables, autoStart, useStartBuff, startBuff,
               pickupSettings, events, curArea, curLocation, curCollected, items_Total, curMenuState, buffLock),
        OPERATIONS(StartInit, MenuInit, Item_Add, Item_Pickup, Text_Update, Text_UpdateAll, PickupSound_Play,
                   MainDisplay_State, Area_Unlock, Area_Lock, Location_Unlock, Location_Lock, Item_Unlock, Item_Lock,
                   Area_Set, Location_Set, Area_Clear, Location_Clear),
        OPERATIONS(MenuState, MenuOpen, MenuClose, Areas_Check, Holders_Check, Highlights_Check, Highlights_Clear,
                   Selectables_Check, Selectables_CheckDelay, Selectables_Clear, Selectables_ClearDelay,
                   SelectablesLoc_Check, Audio_Play, Player_Find, Player_Clear, Player_LockState));
REFLECT(ItemPickups_Con, OPERATIONS(Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void ItemPickups_Manager::OnStart()
{
    // With autoStart off, nothing is set up until StartInit is called from elsewhere.
    if (autoStart)
        StartInit();
}

void ItemPickups_Manager::StartInit()
{
    FollowInput();
    GenAct_Clear();
    curCollected = items_Total = 0;
    curMenuState = buffLock = locked = false;

    const PickupMenu& menu = pickupSettings.pickupMenu;
    if (menu.hideOnStart)
        ShowIfSet(menu.menuHolder, false);
    // An empty name leaves the header's present text.
    if (!menu.menuHeaderName.empty())
        WriteIfSet(menu.menuHeader, menu.menuHeaderName);

    // The delay gives pickups time to register through Item_Add before MenuInit adds up the
    // totals.
    if (useStartBuff)
        Start("StartWait", After(startBuff, [this] { MenuInit(); }));
    else
        MenuInit();
}

void ItemPickups_Manager::MenuInit()
{
    // Without travel the place is fixed at area 1, location 1. With travel switched on but no
    // easyTravel set, the old values stay.
    if (!pickupSettings.useEasyTravel) {
        curArea = curLocation = 1;
    } else if (easyTravel) {
        curArea = easyTravel->curArea;
        curLocation = easyTravel->curLocation;
    }
    if (pickupSettings.mainDisplay.useMainDisplay)
        StartMainDisplay();
    AddUpTotals();
    FillMenu();
}

void ItemPickups_Manager::StartMainDisplay()
{
    const MainDisplay& display = pickupSettings.mainDisplay;
    // Before anything is taken, the display shows the first kind of the current place, if there is
    // one.
    if (const Kind first = KindHere(1); Exists(first))
        WriteCount(display.countText, DataOf(first).curCollected, DataOf(first).amount);
    if (display.image && display.sprite)
        display.image->sprite = display.sprite;
    MainDisplay_State(display.startState == StartState::Show);
}

void ItemPickups_Manager::AddUpTotals()
{
    // Each level restarts from zero, so running this again does not count anything twice. Kinds of
    // 3 and 4 in one location and 5 in another give 7 and 5, and 12 for their area.
    items_Total = 0;
    for (AreasData& area : pickupSettings.areasData) {
        area.items_Total = 0;
        for (LocationData& location : area.locationData) {
            location.items_Total = 0;
            for (const ItemsData& kind : location.itemsData)
                location.items_Total = SafeSum(location.items_Total, kind.amount);
            area.items_Total = SafeSum(area.items_Total, location.items_Total);
        }
        items_Total = SafeSum(items_Total, area.items_Total);
    }
}

void ItemPickups_Manager::Item_Add(Ref<Object> pickup, int area, int location, int itemSlot, int amount)
{
    ItemsData& kind = DataOf({area, location, itemSlot});
    kind.itemsHolders.push_back({pickup});
    // Raises the kind's own amount only. The totals above it follow when AddUpTotals next runs, so
    // a pickup added after MenuInit is missing from them until then.
    kind.amount = SafeSum(kind.amount, amount);
}

void ItemPickups_Manager::Item_Pickup(Ref<Object> pickup, int itemSlot, int count)
{
    const Kind registered = MarkCollected(pickup);
    // The slot at the current place comes first. The place where the pickup registered is used
    // only when the current place has no such slot and the registered one exists.
    const Kind kind = Exists(KindHere(itemSlot)) || !Exists(registered) ? KindHere(itemSlot) : registered;

    ItemsData& item = DataOf(kind);
    AreasData& area = Slot(pickupSettings.areasData, kind.area);
    LocationData& location = Slot(area.locationData, kind.location);
    // The same count goes into all four levels, which keeps them in step: a pickup of 3 turns 10,
    // 6, 4 and 1 into 13, 9, 7 and 4.
    for (int* counter : {&curCollected, &area.curCollected, &location.curCollected, &item.curCollected})
        *counter = SafeSum(*counter, count);

    if (pickupSettings.mainDisplay.useMainDisplay)
        MainDisplay_State(true);
    // Must follow the counters, because the texts are written from them.
    UpdateTexts(kind);
    if (fadeCanvas) {
        fadeCanvas->StopFade();
        fadeCanvas->FadeIn();
    }
    PickupSound_Play();
    events.onPickup.Fire();
}

ItemPickups_Manager::Kind ItemPickups_Manager::MarkCollected(Ref<Object> pickup)
{
    // Stays at its default when no entry holds the pickup, which is how Item_Pickup learns that it
    // was never registered.
    Kind registered;
    Kind kind;
    for (AreasData& area : pickupSettings.areasData) {
        // Moving to the next area resets location and slot, and moving to the next location resets
        // the slot. The third kind in the first location of the second area is therefore 2, 1, 3.
        kind = {kind.area + 1};
        for (LocationData& location : area.locationData) {
            kind = {kind.area, kind.location + 1};
            for (ItemsData& item : location.itemsData) {
                ++kind.slot;
                for (ItemsHolders& entry : item.itemsHolders) {
                    // Or-assignment keeps the marks of pickups taken earlier, since this pass
                    // visits every entry.
                    entry.collected |= entry.holder == pickup;
                    // If several entries hold the same pickup, all are marked and the last one
                    // gives the result.
                    registered = entry.holder == pickup ? kind : registered;
                }
            }
        }
    }
    return registered;
}

void ItemPickups_Manager::UpdateTexts(Kind taken)
{
    // Done before the check below, so the menu stays current even when the main display is off.
    UpdateMenuCounts();
    const MainDisplay& display = pickupSettings.mainDisplay;
    if (!display.useMainDisplay)
        return;
    // Solo shows one count for everything; otherwise the display follows the kind just taken.
    if (display.spriteType == SpriteType::Solo) {
        WriteCount(display.countText, curCollected, items_Total);
    } else if (Exists(taken)) {
        WriteCount(display.countText, DataOf(taken).curCollected, DataOf(taken).amount);
        if (display.image && display.sprite)
            display.image->sprite = MenuOf(taken).displayMenu.sprite;
    }
}

void ItemPickups_Manager::UpdateMenuCounts()
{
    for (auto [areaMenu, area] : Paired(MenuAreas(), pickupSettings.areasData)) {
        for (auto [locationMenu, location] : Paired(areaMenu.location, area.locationData)) {
            // Locations show the bare count whatever displayType says; only the kinds go through
            // WriteCount.
            WriteIfSet(locationMenu.totalCount, fmt::format_int(location.curCollected).c_str());
            for (auto [itemMenu, item] : Paired(locationMenu.items, location.itemsData))
                WriteCount(itemMenu.displayMenu.countText, item.curCollected, item.amount);
        }
    }
    WriteIfSet(pickupSettings.pickupMenu.totalCount, fmt::format_int(curCollected).c_str());
}

void ItemPickups_Manager::WriteCount(Ref<Text> label, int count, int total) const
{
    if (!label)
        return;
    label->text = fmt::format_int(count).c_str();
    // With 2 of 5 taken, Divide gives "2 / 5" and the other setting just "2".
    if (pickupSettings.displayType == DisplayType::Divide)
        label->text.append(" / ").append(fmt::format_int(total).c_str());
}

void ItemPickups_Manager::PickupSound_Play()
{
    if (const PickupAudio& audio = pickupSettings.pickupAudio; audio.usePickupSound)
        PlayOnce(audio.audSource, audio.audClip, audio.audVol);
}

void ItemPickups_Manager::MainDisplay_State(bool state)
{
    ShowIfSet(pickupSettings.mainDisplay.holder, state);
}

void ItemPickups_Manager::Area_Unlock(int area)
{
    // The exchange lets only a real change through, so unlocking an open area does not put its
    // button back a second time.
    if (!std::exchange(Slot(MenuAreas(), area).unlocked, true))
        AreaTabs::PutBack(toolBarSel, Slot(MenuAreas(), area).toolBarButton);
}

void ItemPickups_Manager::Area_Lock(int area)
{
    // Likewise, a button is withdrawn only if its area was unlocked.
    if (std::exchange(Slot(MenuAreas(), area).unlocked, false))
        AreaTabs::Withdraw(toolBarSel, Slot(MenuAreas(), area).toolBarButton);
}

void ItemPickups_Manager::SetLocationUnlocked(int location, bool unlocked)
{
    // Skipped when travel is on but easyTravel is not set, because KindHere then has no area to
    // give. Slot 0 is passed since only the area is used.
    if (!pickupSettings.useEasyTravel || easyTravel)
        Slot(Slot(MenuAreas(), KindHere(0).area).location, location).unlocked = unlocked;
}

ItemPickups_Manager::Kind ItemPickups_Manager::KindHere(int slot) const
{
    // With travel on, the place is read from easyTravel at each call, not from the copies MenuInit
    // made, so it follows the player's travels.
    if (!pickupSettings.useEasyTravel)
        return {curArea, curLocation, slot};
    return easyTravel ? Kind{easyTravel->curArea, easyTravel->curLocation, slot} : Kind();
}

bool ItemPickups_Manager::Exists(Kind kind) const
{
    // Each level is checked before Slot reaches into it, so a default Kind or a position past the
    // end gives false.
    if (!HasSlot(pickupSettings.areasData, kind.area))
        return false;
    const std::vector<LocationData>& locations = Slot(pickupSettings.areasData, kind.area).locationData;
    return HasSlot(locations, kind.location) && HasSlot(Slot(locations, kind.location).itemsData, kind.slot);
}

PickupRecords::ItemsData& ItemPickups_Manager::DataOf(Kind kind)
{
    return Slot(Slot(Slot(pickupSettings.areasData, kind.area).locationData, kind.location).itemsData, kind.slot);
}

PickupRecords::ItemsMenu& ItemPickups_Manager::MenuOf(Kind kind)
{
    // Takes the same positions as DataOf but in the menu lists. Exists checks only the data lists,
    // so the menu needs a matching entry of its own.
    return Slot(Slot(Slot(MenuAreas(), kind.area).location, kind.location).items, kind.slot);
}

}  // namespace Quorvath
