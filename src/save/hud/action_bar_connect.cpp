/*
 * Links a zone's connector to the shared action bar and can enrol it in a common list. A bar
 * assigned beforehand is kept at start; otherwise ActionBar_Find takes ActionBar::instance, at
 * once or after findDelay. ActionBarCons_Reset repeats that lookup for each enrolled connector,
 * which moves them to a new instance.
 */
#include "save/hud/action_bar_connect.h"

#include "platform/kits/character/actions/action_trigger.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"

namespace Quorvath {

REFLECT(ActionBarCons_Holders, FIELDS(actBar_Cons), OPERATIONS(ActionBarCons_Reset));
REFLECT(ActionBar_Connect,
        FIELDS(useDebug, useFindDelay, findDelay, findConsHolder, addToConsHolder, actBar, actBarConsHolds),
        OPERATIONS(ActionBar_Find, ActionBar_RemoveFromConsHold, ActionBar_State, ActionBar_StateCheck,
                   ActionBar_StateCheckDelayed, ActionBar_Check, ActionSwitch, ActionBar_Reset, CurrentAction_Clear,
                   NoTrigAction_Set, NoTrigAction_Clear, ActionTexts_Add, ActionTexts_Remove, ActionTexts_Clear,
                   TrigGenAct_Add, TrigGenAct_Remove, TrigGenActs_Clear, Lock_State, Lock_DelayUpdate, Lock_StateDelay),
        OVERLOAD(CurrentAction_Set, int), OVERLOAD(CurrentAction_Set, std::string));

void ActionBarCons_Holders::ActionBarCons_Reset()
{
    for (const Ref<ActionBar_Connect>& connector : actBar_Cons)
        Forward(connector, &ActionBar_Connect::ActionBar_Find);
}

void ActionBar_Connect::OnStart()
{
    // The delay leaves time for a bar created later, as the instance is set only in
    // ActionBar::OnCreate.
    if (!actBar && useFindDelay)
        Start("ActionBar_FindDelayed", After(findDelay, [this] { ActionBar_Find(); }));
    else if (!actBar)
        ActionBar_Find();

    // The prompt is hidden while a window holds the player, and a zone made then must still find its holder.
    if (findConsHolder)
        actBarConsHolds = FindByName("ActionBar_Cons", Inactive::Include)->Get<ActionBarCons_Holders>();
    // Needs the holder, either assigned beforehand or found just above, so the lookup must come
    // first.
    if (addToConsHolder)
        actBarConsHolds->actBar_Cons.emplace_back(this);
}

void ActionBar_Connect::ActionBar_Find()
{
    // Without an instance the present link stays.
    if (ActionBar::instance)
        actBar = ActionBar::instance;
}

void ActionBar_Connect::ActionBar_RemoveFromConsHold()
{
    // Undoes the enrolment from OnStart, so ActionBarCons_Reset no longer reaches this connector.
    RemoveFirst(actBarConsHolds->actBar_Cons, Ref(this));
}

}  // namespace Quorvath
