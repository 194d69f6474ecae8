/*
 * Runs a toggle window that fills its header and rows from configured values, swaps the music and
 * moves the focus. The inherited MenuCheck chooses between Open and Close here; Open ends in
 * MarkOpen and Close in PutAway, which start the input wait or hide the holder. The delayed show,
 * hide, focus and lock requests run as routines beside that.
 */
#include "menus/basic/complex_menu.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(ComplexMenu::MenuItems, FIELDS(name, setName, holder, text, unlocked));
REFLECT(ComplexMenu, BASE(ToggleMenu),
        FIELDS(mainMusic, menuMusic, headerText, onOpenSelect, selectWait, useMenuMusic, setHeader, header, menuItems),
        OPERATIONS(MenuValuesSet, MenuShow, MenuShow_Delay, MenuHide, MenuHide_Delay, MenuHide_Quit, Selectable_Select,
                   SelectableSelect_Delayed, Selectable_Clear, SelectableClear_Delayed));
REFLECT(ComplexMenu_Con, OPERATIONS(MenuCheck, Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void ComplexMenu::OnCreate()
{
    if (createInstance)
        instance = this;
}

void ComplexMenu::StartInit()
{
    ToggleMenu::StartInit();
    MenuValuesSet();
}

void ComplexMenu::MenuValuesSet()
{
    if (setHeader && !header.empty())
        WriteIfSet(headerText, header);
    for (const MenuItems& item : menuItems) {
        // An item without setName is passed over whole, so its unlocked value does not touch the
        // holder either.
        if (!item.setName)
            continue;
        if (!item.name.empty())
            WriteIfSet(item.text, item.name);
        ShowIfSet(item.holder, item.unlocked);
    }
}

void ComplexMenu::Open()
{
    HoldPlayer();
    events.onOpen.Fire();
    Appear();
    if (useMenuMusic) {
        // Muted and not stopped, so the main track is still there for Close to unmute.
        if (mainMusic)
            mainMusic->mute = true;
        Forward(menuMusic, &AudioSource::Play);
    }
    HideInteraction();
    SuspendEquipWindow(true);
    Start("SelectBuff", SelectBuff());
    MarkOpen();
}

void ComplexMenu::Close()
{
    events.onClose.Fire();
    PlayCloseState();
    if (useMenuMusic) {
        Forward(menuMusic, &AudioSource::Stop);
        if (mainMusic)
            mainMusic->mute = false;
    }
    RestoreInteraction();
    // Must come before PutAway: with animation on, BuffMenu hides the holder after the wait only
    // if menuState is false.
    menuState = false;
    SuspendEquipWindow(false);
    ReleasePlayer();
    PutAway();
}

void ComplexMenu::AdaptToJoystick()
{
    Camera_LockState(false);
    CursorsShowLock_State(false);
    Selectable_Select();
}

Routine ComplexMenu::SelectBuff()
{
    // The old focus goes at once and the new one comes after selectWait, so this routine leaves
    // nothing focused in between.
    Selectable_Clear();
    co_await Seconds(selectWait);
    Selectable_Select();
}

void ComplexMenu::Selectable_Select()
{
    if (onOpenSelect)
        EventSystem::SetFocus(onOpenSelect);
}

void ComplexMenu::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(lockWait, [this, newLock] { locked = newLock; }));
}

void ComplexMenu::MenuShow_Delay(float delay)
{
    Start("ShowDelay", After(delay, [this] { PlayOpenState(); }));
}

void ComplexMenu::MenuHide_Delay(float delay)
{
    Start("HideDelay", After(delay, [this] { PlayCloseState(); }));
}

void ComplexMenu::MenuHide_Quit()
{
    events.onQuit.Fire();
    PlayCloseState();
}

}  // namespace Quorvath
