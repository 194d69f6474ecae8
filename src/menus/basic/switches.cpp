/*
 * Shows and hides one HUD object and one pointer object, the pointer keeping its current state
 * while its lock is on.
 */
#include "menus/basic/switches.h"

#include "platform/reflect/reflect.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(HudHold, FIELDS(hud), OPERATIONS(HUD_State));
REFLECT(JoyMouse_Cont, FIELDS(cursor, locked), OPERATIONS(Cursor_State, LockState));

void HudHold::HUD_State(bool state)
{
    ShowIfSet(hud, state);
}

void JoyMouse_Cont::Cursor_State(bool state)
{
    if (!locked)
        ShowIfSet(cursor, state);
}

}  // namespace Quorvath
