#include "menus/hub/advanced_menu.h"

#include "platform/audio/audio_clip.h"
#include "platform/kits/character/inventory/inventory_window.h"
#include "platform/kits/character/inventory/item.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "save/cues.h"
#include "save/player/holders.h"

namespace Quorvath {

REFLECT(AdvancedMenu::SubMenu, FIELDS(name, highlight, button, image, blank, unlocked));
REFLECT(AdvancedMenu::MainMenu, BASE(AdvancedMenu::SubMenu), FIELDS(icon));
REFLECT(AdvancedMenu::Menus, FIELDS(mainMenu, subMenu));
REFLECT(AdvancedMenu::SubMenu_Items, FIELDS(name, vItem, singleUse));
REFLECT(AdvancedMenu, BASE(ToggleMenu),
        FIELDS(menus, subMenuHide, subMenuShow, useCloseSound, closeSound, selectText, subMenuItems, tempSelect,
               curSelIndex),
        OPERATIONS(MenuValuesSet, MenuShow, MenuShow_Delay, MenuHide, MenuHide_Delay, MainMenu_SlotSet, SubMenu_SlotSet,
                   Highlights_Hide, SelectText_Update, SelectText_Clear, SelectIndex_Set, SelectIndex_Clear,
                   SelectableTemp_Set, SelectableTemp_Clear, SelectableTemp_ClearDelay, Selectable_Select,
                   SelectableSelect_Delayed, Selectable_Clear, SelectableClear_Delayed, InventoryShow_Equipment,
                   InventoryShow_Items, InventoryHide_All, Inventory_Return));
REFLECT(AdvancedMenu_Con, OPERATIONS(Audio_Play, Inventory_Return));

void AdvancedMenu::OnCreate()
{
    if (createInstance)
        instance = this;
}

void AdvancedMenu::StartInit()
{
    ToggleMenu::StartInit();
    SelectIndex_Clear();
    subMenuItems.assign(menus.subMenu.size(), {});
    Highlights_Hide();
    MenuValuesSet();
    SelectText_Clear();
}

void AdvancedMenu::MenuValuesSet()
{
    for (const MainMenu& entry : menus.mainMenu) {
        if (entry.image && entry.icon)
            entry.image->sprite = entry.icon;
    }
    for (const SubMenu& entry : menus.subMenu) {
        if (entry.image) {
            entry.image->sprite = {};
            entry.image->color = subMenuHide;
        }
    }
}

void AdvancedMenu::Open()
{
    HoldPlayer();
    events.onOpen.Fire();
    Appear();
    HideInteraction();
    SuspendEquipWindow(true);
    FocusMainEntry(1);
    MarkOpen();
}

void AdvancedMenu::Close()
{
    events.onClose.Fire();
    Highlights_Hide();
    SelectText_Clear();
    SelectIndex_Clear();
    PlayCloseState();
    RestoreInteraction();
    SuspendEquipWindow(false);
    PlayCloseSound();
    menuState = false;
    ReleasePlayer();
    PutAway();
}

void AdvancedMenu::AdaptToJoystick()
{
    if (!lockPlayer) {
        Player_LockMoveState(false);
        Camera_LockState(false);
    }
    CursorsShowLock_State(false);
    FocusMainEntry(1);
}

void AdvancedMenu::MenuShow(bool /*delay*/)
{
    Appear();
    menuState = true;
}

void AdvancedMenu::MenuShow_Delay(float delay)
{
    Start("ShowDelay", ShowDelay(delay));
}

Routine AdvancedMenu::ShowDelay(float delay)
{
    constexpr float WakeTime = 0.1f;

    co_await Seconds(delay);
    if (holder && !holder->IsActiveSelf()) {
        holder->SetActive(true);
        co_await Seconds(WakeTime);
    }
    // This activates the window once more: a debounce that ended meanwhile has put it away again.
    MenuShow(false);
    FocusMainEntry(curSelIndex);
}

void AdvancedMenu::MenuHide()
{
    PlayCloseState();
    menuState = false;
}

void AdvancedMenu::MenuHide_Delay(float delay)
{
    Start("HideDelay", After(delay, [this] { MenuHide(); }));
}

void AdvancedMenu::MainMenu_SlotSet(int slot)
{
    if (menus.mainMenu.empty())
        return;
    Highlights_Hide();
    Highlight(Slot(menus.mainMenu, slot));
}

void AdvancedMenu::SubMenu_SlotSet(int slot)
{
    if (menus.subMenu.empty())
        return;
    Highlights_Hide();
    Highlight(Slot(menus.subMenu, slot));
}

void AdvancedMenu::Highlight(const SubMenu& entry)
{
    if (!entry.highlight)
        return;
    SelectText_Update(entry.name);
    entry.highlight->SetActive(true);
}

void AdvancedMenu::Highlights_Hide()
{
    HideAll(menus.mainMenu, &SubMenu::highlight);
    HideAll(menus.subMenu, &SubMenu::highlight);
}

void AdvancedMenu::SelectText_Update(const std::string& name)
{
    WriteIfSet(selectText, name);
}

void AdvancedMenu::FocusMainEntry(int slot)
{
    SelectableTemp_Clear();
    Selectable_Clear();
    if (HasSlot(menus.mainMenu, slot) && Slot(menus.mainMenu, slot).button) {
        SelectableTemp_Set(Slot(menus.mainMenu, slot).button->Owner());
        Selectable_Select();
    }
}

void AdvancedMenu::InventoryShow_Equipment()
{
    OpenInventory(&vInventoryDisplay::Show_Equipment);
}

void AdvancedMenu::InventoryShow_Items()
{
    OpenInventory(&vInventoryDisplay::Show_Items);
}

void AdvancedMenu::OpenInventory(void (vInventoryDisplay::*showPage)())
{
    if (const auto holders = Ruvo_Holders::instance; holders && holders->inventory) {
        holders->inventory->Open();
        Forward(holders->invDisplay, showPage);
    }
    Player_LockMeleeState(true);
    if (UsesKeyboard()) {
        Camera_LockState(true);
    } else {
        Player_LockMoveState(true);
        CursorsShowLock_State(true);
    }
}

void AdvancedMenu::InventoryHide_All()
{
    if (Ruvo_Holders::instance)
        Forward(Ruvo_Holders::instance->invDisplay, &vInventoryDisplay::Hide_All);
}

void AdvancedMenu::Inventory_Return(bool state)
{
    constexpr float ReturnWait = 0.02f;

    if (state)
        return;
    MenuShow_Delay(ReturnWait);
    // The release that closed the inventory must not close the hub as well.
    buffInput = true;
    locked = false;
    InventoryHide_All();

    Player_LockMoveState(false);
    Player_LockMeleeState(true);
    Camera_LockState(UsesKeyboard());
    CursorsShowLock_State(UsesKeyboard());
    Start("BuffMenu", BuffMenu());
}

}  // namespace Quorvath
