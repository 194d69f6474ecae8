/*
 * Toggles a pause panel on the release of one button and swaps it with the genAct object and the
 * action bar. OnFrame reads the button, MenuCheck flips the panel, and BuffMenu accepts input
 * again after inputWait. OnStart puts the state back to closed.
 */
#include "menus/basic/simple_menu.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/cues.h"
#include "save/hud/action_bar.h"

namespace Quorvath {

REFLECT(SimpleMenu,
        FIELDS(holder, easyLock, usePauseMenu, pauseInput, inputWait, lockWait, events, genAct, buffInput, menuState,
               locked),
        OPERATIONS(MenuCheck, BuffMenu, MenuHide_Quit, GenAct_Catch, GenAct_Clear, Lock_State, Lock_DelayUpdate,
                   Lock_StateDelay, HUD_State, HUD_StateNoCheck));
REFLECT(SimpleMenu_Con, OPERATIONS(Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void SimpleMenu::OnStart()
{
    // Drops whatever genAct held, so an object has to be caught after OnStart to be hidden with
    // the panel.
    GenAct_Clear();
    buffInput = menuState = false;
    ShowIfSet(holder, false);
}

void SimpleMenu::OnFrame()
{
    if (!Input::Released(pauseInput) || locked || buffInput)
        return;
    MenuCheck();
    // Only a toggle starts the routine that clears the flag again.
    buffInput = usePauseMenu;
}

void SimpleMenu::MenuCheck()
{
    if (!usePauseMenu)
        return;
    const bool opens = !menuState;
    ShowIfSet(holder, opens);
    (opens ? events.onOpen : events.onClose).Fire();
    // Shown exactly when the panel is not; without a caught object the action bar is left alone
    // too.
    if (genAct) {
        genAct->SetActive(!opens);
        Forward(ActionBar::instance, &ActionBar::ActionBar_State, !opens);
    }
    menuState = opens;
    Start("BuffMenu", BuffMenu());
}

Routine SimpleMenu::BuffMenu()
{
    co_await Seconds(inputWait);
    buffInput = false;
}

void SimpleMenu::MenuHide_Quit()
{
    ShowIfSet(holder, false);
    events.onQuit.Fire();
}

void SimpleMenu::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(lockWait, [this, newLock] { locked = newLock; }));
}

}  // namespace Quorvath
