/*
 * Shows listed objects again, one by position or all together.
 */
#include "world/lives/easy_reset.h"

#include "platform/reflect/reflect.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vEasyReset, FIELDS(resetObjs, locked), OPERATIONS(Reset_Obj, ResetAll));
REFLECT(vEasyReset_Con, OPERATIONS(Reset_Obj, ResetAll));

void vEasyReset::OnStart()
{
    // The list that started last is the one the connector reaches.
    instance = this;
    locked = false;
}

void vEasyReset::Reset_Obj(int pos)
{
    // A position outside the list does nothing.
    if (HasIndex(resetObjs, pos))
        ShowIfSet(resetObjs[pos], true);
}

void vEasyReset::ResetAll()
{
    ShowAll(resetObjs, true);
}

}  // namespace Quorvath
