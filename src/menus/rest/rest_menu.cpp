/*
 * Opens and closes the rest menu, with its rows, cursor, sounds and events. MenuState is the usual
 * way in: it sets menuState and then either brings the rows up to date and reveals the window, at
 * once or after showWait, or closes it. A second pair of methods hides the window and brings it
 * back without touching rows or cursor. BuffMenu ends both opening and closing, and relies on
 * menuState being set before its wait is over.
 */
#include "menus/rest/rest_menu.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(vRestMenu::MenuItems, FIELDS(name, holder, highLight, text, unlocked));
REFLECT(vRestMenu::Events, FIELDS(onOpen, onClose, onSoloClose, onCancelButton));
REFLECT(vRestMenu, BASE(MenuWindow),
        FIELDS(easyLockCon, holder, anim, menuSounds, onOpenSelect, createInstance, autoHide, showDelay, showWait,
               hideWait, openSelectWait, menuInput, lockPlayer, inputWait, lockWait, useAnim, openString, closeString,
               useOpenSound, openSound, useCloseSound, closeSound, menuItems, events, menuState, buffInput),
        OPERATIONS(StartInit, MenuState, MenuCheck, MenuShow_Delay, MenuHideSolo, MenuItem_Unlock, MenuItem_Lock,
                   HighLight_Show, HighLight_Hide, HighLights_Hide, Highlights_Check, Catch_Lock, Catch_Object,
                   Audio_Play, BuffMenu, ShowBuff, MenuShowDelay, OpenSelect_Buff));
REFLECT(vRestMenu_Con,
        OPERATIONS(MenuState, MenuShow_Delay, MenuHideSolo, MenuItem_Unlock, MenuItem_Lock, HighLights_Hide, Catch_Lock,
                   Catch_Object, EquipBlock_State, HUD_State, HUD_StateNoCheck));

void vRestMenu::OnCreate()
{
    // The connector component reaches the menu through instance, so the menu meant for it needs
    // createInstance set.
    if (createInstance)
        instance = this;
}

void vRestMenu::StartInit()
{
    FollowInput();
    menuState = buffInput = locked = false;
    if (autoHide)
        ShowIfSet(holder, false);
    for (const MenuItems& item : menuItems)
        WriteIfSet(item.text, item.name);
    HighLights_Hide();
    ShowUnlockedRows();
}

void vRestMenu::OnFrame()
{
    // TakeRelease comes last, so a cancel is not taken while the menu is closed or locked.
    if (locked || !menuState || !TakeRelease(cancel, buffInput))
        return;
    MenuState(false);
    events.onCancelButton.Fire();
}

void vRestMenu::MenuState(bool state)
{
    menuState = state;
    if (state)
        MenuCheck();
    else
        Close();
}

void vRestMenu::MenuCheck()
{
    ShowUnlockedRows();
    if (showDelay) {
        // menuState is already true during showWait, although nothing is visible yet.
        Start("ShowBuff", ShowBuff());
        return;
    }
    Reveal();
    if (UsesKeyboard())
        ShowCursor(true);
    Start("BuffMenu", BuffMenu());
}

Routine vRestMenu::ShowBuff()
{
    co_await Seconds(showWait);
    if (UsesKeyboard())
        ShowCursor(true);
    Reveal();
    Start("BuffMenu", BuffMenu());
}

// Sets menuState only after the delay, whereas on the way through MenuCheck it is true from the
// start.
Routine vRestMenu::MenuShowDelay(float delay)
{
    co_await Seconds(delay);
    Reveal();
    menuState = true;
}

void vRestMenu::Reveal()
{
    Appear();
    events.onOpen.Fire();
    if (onOpenSelect)
        Start("OpenSelect_Buff", OpenSelect_Buff());
}

Routine vRestMenu::OpenSelect_Buff()
{
    co_await Seconds(openSelectWait);
    Refocus(onOpenSelect);
}

void vRestMenu::Close()
{
    if (UsesKeyboard())
        ShowCursor(false);
    PlayCloseState();
    // With an animation the holder has to stay for now; BuffMenu hides it after hideWait.
    if (!useAnim)
        ShowIfSet(holder, false);
    PlayCloseSound();
    events.onClose.Fire();
    Start("BuffMenu", BuffMenu());
}

void vRestMenu::MenuHideSolo()
{
    // Listeners of onClose are not told about this kind of closing.
    events.onSoloClose.Fire();
    PlayCloseState();
    if (useAnim)
        Start("BuffMenu", BuffMenu());
    else
        ShowIfSet(holder, false);
    PlayCloseSound();
    menuState = false;
}

Routine vRestMenu::BuffMenu()
{
    co_await Seconds(hideWait);
    // The state is checked after the wait because the menu may have opened again. Closed at 0
    // seconds and reopened at 0.3 with a hideWait of 0.5, it finds menuState true and keeps the
    // holder.
    if (!menuState)
        ShowIfSet(holder, false);
    buffInput = false;
}

void vRestMenu::AdaptToJoystick()
{
    ShowCursor(false);
    Refocus(onOpenSelect);
}

void vRestMenu::HighLight_Show(int show)
{
    ShowIfSet(Slot(menuItems, show).highLight, true);
}

void vRestMenu::HighLight_Hide(int show)
{
    ShowIfSet(Slot(menuItems, show).highLight, false);
}

void vRestMenu::HighLights_Hide()
{
    HideAll(menuItems, &MenuItems::highLight);
}

void vRestMenu::Highlights_Check(int pos)
{
    ShowOnly(menuItems, &MenuItems::highLight, pos);
}

void vRestMenu::ShowUnlockedRows()
{
    // Locked rows are hidden as well as unlocked ones shown, so a row locked since the last
    // opening disappears.
    for (const MenuItems& item : menuItems)
        ShowIfSet(item.holder, item.unlocked);
}

void vRestMenu::ShowCursor(bool shown)
{
    Forward(easyLockCon, &vEasyLock_Con::CursorsShowLock_State, shown);
}

}  // namespace Quorvath
