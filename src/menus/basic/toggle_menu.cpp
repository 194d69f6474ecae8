/*
 * Holds the open or closed state of a menu and the wait between toggles. MenuCheck picks the
 * derived class's Open or Close by menuState; MarkOpen and PutAway are the last steps for these,
 * and BuffMenu then clears the input block.
 */
#include "menus/basic/toggle_menu.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(MenuEvents, FIELDS(onOpen, onClose, onQuit));
REFLECT(ToggleMenu, BASE(ToggleWindow),
        FIELDS(holder, anim, menuSounds, useAnim, openString, closeString, useOpenSound, openSound, createInstance,
               events, buffInput, menuState),
        OPERATIONS(StartInit, BuffMenu, Audio_Play, LockPlayer_State, LockPlayer_Update));

void ToggleMenu::StartInit()
{
    FollowInput();
    GenAct_Clear();
    buffInput = menuState = false;
    ShowIfSet(holder, false);
}

void ToggleMenu::MenuCheck()
{
    if (menuState)
        Close();
    else
        Open();
}

Routine ToggleMenu::BuffMenu()
{
    co_await Seconds(inputWait);
    buffInput = false;
    // Read after the wait, so a window reopened meanwhile stays up.
    if (!menuState)
        ShowIfSet(holder, false);
}

void ToggleMenu::LockPlayer_State(bool state)
{
    // The player is made available before locking and forgotten only after unlocking, which still
    // concerns him.
    if (state)
        EnsurePlayer();
    LockWholePlayer(state);
    if (!state)
        ForgetPlayer();
}

void ToggleMenu::MarkOpen()
{
    menuState = true;
    Start("BuffMenu", BuffMenu());
}

void ToggleMenu::PutAway()
{
    if (useAnim) {
        Start("BuffMenu", BuffMenu());
    } else {
        buffInput = false;
        ShowIfSet(holder, false);
    }
}

}  // namespace Quorvath
