/*
 * Fills the collectibles window and drives its opening, closing, tab changes and highlights.
 * FillMenu writes the labels and leaves first entries showing; MenuState then leads to MenuOpen or
 * MenuClose, which share curMenuState as the record of whether the window is up. Two places matter
 * throughout: the current one, from KindHere, and the area of the selected tab, from SelectedArea,
 * and they can differ while the player browses. Highlights, panels and place icons are switched by
 * the same helpers, which take a pointer to the LocationMenu member concerned.
 */
#include "platform/ui/image.h"
#include "save/cues.h"
#include "world/area_tabs.h"
#include "world/pickups/item_pickups_manager.h"

namespace Quorvath {
namespace {

// An image is changed only when the entry has a sprite of its own; otherwise it keeps the picture
// it already had.
void FillLocation(const PickupRecords::LocationMenu& location)
{
    WriteIfSet(location.text, location.name);
    WriteIfSet(location.totalHeader, location.totalHeaderString);
    for (const PickupRecords::ItemsMenu& item : location.items) {
        WriteIfSet(item.displayMenu.nameText, item.name);
        if (item.displayMenu.image && item.displayMenu.sprite)
            item.displayMenu.image->sprite = item.displayMenu.sprite;
    }
}

}  // namespace

// Position 1 leaves the first location of each area, and the first area, marked before the window
// is ever opened.
void ItemPickups_Manager::FillMenu()
{
    for (const AreasMenu& area : MenuAreas()) {
        WriteIfSet(area.text, area.name);
        ShowOnly(area.location, &LocationMenu::highlight, 1);
        ShowOnly(area.location, &LocationMenu::itemsHolder, 1);
        for (const LocationMenu& location : area.location)
            FillLocation(location);
    }
    ShowOnly(MenuAreas(), &AreasMenu::highlight, 1);
    ShowUnlockedEntries();
    AreaTabs::WithdrawUnreached(toolBarSel, MenuAreas());
    WriteIfSet(pickupSettings.pickupMenu.totalHeader, pickupSettings.pickupMenu.totalHeaderString);
    UpdateMenuCounts();
}

// Unlocking and locking items only change flags, so this has to run again at each opening to bring
// the holders in line. It also hides every place icon, and a caller that wants one must show it
// afterwards.
void ItemPickups_Manager::ShowUnlockedEntries()
{
    for (const AreasMenu& area : MenuAreas()) {
        ShowIfSet(area.holder, area.unlocked);
        for (const LocationMenu& location : area.location) {
            ShowIfSet(location.holder, location.unlocked);
            ShowIfSet(location.curLocIcon, false);
            for (const ItemsMenu& item : location.items)
                ShowIfSet(item.displayMenu.holder, item.unlocked);
        }
    }
}

void ItemPickups_Manager::MenuCheck()
{
    MenuState(!curMenuState);
    Start("BuffInput", After(inputWait, [this] { buffLock = false; }));
}

void ItemPickups_Manager::MenuState(bool state)
{
    if (state)
        MenuOpen();
    else
        MenuClose();
}

void ItemPickups_Manager::MenuOpen()
{
    constexpr float FocusWait = 0.52f;

    const PickupMenu& menu = pickupSettings.pickupMenu;
    events.onOpen.Fire();
    HoldPlayer();
    if (menu.useOpenSound)
        Audio_Play(menu.audClip);
    HideInteraction();
    ShowUnlockedEntries();
    ShowIfSet(menu.menuHolder, true);
    if (menu.menuAnimation.useAnim)
        PlayIfSet(menu.menuAnimation.anim, menu.menuAnimation.show);

    // Only the area and location are used here, so the slot passed is 0.
    const Kind here = KindHere(0);
    AreaTabs::SelectPlace(toolBarSel, MenuAreas(), here.area, here.location);
    if (const LocationMenu* location = CurrentLocation())
        ShowIfSet(location->curLocIcon, true);

    LockEquipWindow(true);
    // SelectablesLoc_Check adds a wait of its own, so focus moves after about 0.52 + 0.05 = 0.57,
    // not after 0.52.
    Start("SelCheckLoc_DelayBuff", After(FocusWait, [this] { SelectablesLoc_Check(); }));
    // Set last: an Areas_Check that runs earlier in the opening still sees a closed window, and so
    // can choose the current location's panel instead of the first.
    curMenuState = true;
}

void ItemPickups_Manager::MenuClose()
{
    events.onClose.Fire();
    ReleasePlayer();
    Highlights_Clear();
    LockEquipWindow(false);

    const PickupMenu& menu = pickupSettings.pickupMenu;
    if (menu.menuAnimation.useAnim) {
        PlayIfSet(menu.menuAnimation.anim, menu.menuAnimation.hide);
        // The holder has to stay visible until hideDelay has passed, or the hide animation would
        // vanish with it. Interaction comes back at that same moment, not when closing begins.
        Start("BuffMenu", After(menu.menuAnimation.hideDelay, [this] {
                  RestoreInteraction();
                  ShowIfSet(pickupSettings.pickupMenu.menuHolder, false);
              }));
    } else {
        ShowIfSet(menu.menuHolder, false);
        RestoreInteraction();
    }
    Selectables_Clear();
    curMenuState = false;
}

// The camera lock is touched only when lockPlayer is off.
void ItemPickups_Manager::AdaptToJoystick()
{
    if (!lockPlayer)
        Camera_LockState(false);
    CursorsShowLock_State(false);
    Selectables_Check();
}

void ItemPickups_Manager::Areas_Check()
{
    Highlights_Clear();
    HideInEveryLocation(&LocationMenu::curLocIcon);

    const Kind here = KindHere(0);
    // The place icon belongs to one area, so under any other tab no icon is shown.
    const LocationMenu* current = SelectedArea() == here.area ? CurrentLocation() : nullptr;
    if (current)
        ShowIfSet(current->curLocIcon, true);
    // With the window closed, current location 3 selects panel 3 if the selected area has a third
    // location, and panel 1 if not. With the window open it is panel 1. When fast travel is asked
    // for but not set, the panels stay as they are.
    if (!pickupSettings.useEasyTravel || easyTravel)
        Holders_Check(!curMenuState && AreaTabs::Find(MenuAreas(), SelectedArea(), here.location) ? here.location : 1);
    if (curMenuState)
        Selectables_Check();
}

void ItemPickups_Manager::Holders_Check(int pos)
{
    ShowInSelectedArea(&LocationMenu::itemsHolder, pos);
}

void ItemPickups_Manager::Highlights_Check(int pos)
{
    ShowInSelectedArea(&LocationMenu::highlight, pos);
    Holders_Check(pos);
}

void ItemPickups_Manager::SelectablesLoc_Check()
{
    constexpr float FocusWait = 0.05f;

    // The location is looked up when the wait ends, not when the call is made, so a change of
    // place in between is followed.
    Restart("SelectablesLocCheck_Buff", After(FocusWait, [this] {
                if (const LocationMenu* location = CurrentLocation(); location && location->holder)
                    EventSystem::SetFocus(location->holder);
            }));
}

void ItemPickups_Manager::Audio_Play(Ref<AudioClip> clip)
{
    PlayAtSourceVolume(menuSounds, clip);
}

int ItemPickups_Manager::SelectedArea()
{
    return AreaTabs::Selected(toolBarSel, MenuAreas(), KindHere(0).area);
}

PickupRecords::LocationMenu* ItemPickups_Manager::CurrentLocation()
{
    const Kind here = KindHere(0);
    return AreaTabs::Find(MenuAreas(), here.area, here.location);
}

void ItemPickups_Manager::HideInEveryLocation(Ref<Object> LocationMenu::*part)
{
    for (const AreasMenu& area : MenuAreas())
        HideAll(area.location, part);
}

// Hiding in every area first keeps a panel or highlight of the previously selected area from
// staying on.
void ItemPickups_Manager::ShowInSelectedArea(Ref<Object> LocationMenu::*part, int pos)
{
    HideInEveryLocation(part);
    ShowOnly(Slot(MenuAreas(), SelectedArea()).location, part, pos);
}

}  // namespace Quorvath
