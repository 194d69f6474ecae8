#include "menus/basic/switches.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(HudHold, FIELDS(hud), OPERATIONS(HUD_State));
REFLECT(JoyMouse_Cont, FIELDS(cursor, locked), OPERATIONS(Cursor_State, LockState));

void JoyMouse_Cont::Cursor_State(bool state)
{
    if (!locked)
        cursor->SetActive(state);
}

}  // namespace Quorvath
