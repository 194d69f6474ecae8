/*
 * Keeps a list of action names with a current position counted from 1, names the current action in
 * the prompt, and enables the triggers that go with it. Editing the lists redraws nothing: after
 * adding or removing, ActionBar_Check refreshes the labels and triggers, and ActionBar_StateCheck
 * shows or hides the bar. A button release seen in OnFrame steps to the next action. The lock
 * stops that button and both checks, but not the direct setters.
 */
#include "save/hud/action_bar.h"

#include "platform/kits/character/actions/action_trigger.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "platform/ui/text.h"
#include "save/connector.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(ActionBar::BaseAction, FIELDS(holder, actionText, defaultText));
REFLECT(ActionBar::Actions, FIELDS(baseAction, subAction));
REFLECT(ActionBar::Events, FIELDS(onSwitchAction));
REFLECT(ActionBar::Auto,
        FIELDS(curAction, actionTexts, trigGenActs, actionsActive, noTrigAction, buffInput, lockWait, locked));
REFLECT(ActionBar, FIELDS(useDebug, holder, actions, createInstance, switchActionInput, inputWait, events, auto_),
        OPERATIONS(StartInit, ActionBar_State, ActionBar_StateCheck, ActionBar_StateCheckDelayed, ActionBar_Check,
                   ActionSwitch, ActionBar_Reset, CurrentAction_Clear, NoTrigAction_Set, NoTrigAction_Clear,
                   ActionTexts_Add, ActionTexts_Remove, ActionTexts_Clear, TrigGenAct_Add, TrigGenAct_Remove,
                   TrigGenActs_Clear, Lock_State, Lock_DelayUpdate, Lock_StateDelay),
        OVERLOAD(CurrentAction_Set, int), OVERLOAD(CurrentAction_Set, std::string));

void ActionBar::OnCreate()
{
    if (createInstance)
        instance = this;
}

void ActionBar::StartInit()
{
    // ActionBar_Reset leaves this outer holder alone, so a bar that starts visible is hidden here.
    if (holder && holder->IsActiveSelf())
        ActionBar_State(false);
    ActionBar_Reset();
}

void ActionBar::ActionBar_Reset()
{
    // With the texts gone first, SelectTriggers returns at once, so setting the position to 1
    // leaves the triggers' enabled state untouched.
    ActionTexts_Clear();
    TrigGenActs_Clear();
    NoTrigAction_Clear();
    CurrentAction_Set(1);
    auto_.buffInput = auto_.actionsActive = auto_.locked = false;
    for (const BaseAction* part : {&actions.baseAction, &actions.subAction}) {
        ShowIfSet(part->holder, false);
        WriteIfSet(part->actionText, part->defaultText);
    }
}

void ActionBar::OnFrame()
{
    // TakeRelease comes last because it sets buffInput; a release that the earlier tests rule out
    // must not start the debounce.
    if (!auto_.locked && auto_.actionsActive && auto_.actionTexts.size() > 1 &&
        TakeRelease(switchActionInput, auto_.buffInput))
        ActionSwitch();
}

void ActionBar::ActionBar_State(bool active)
{
    Show(active, "AB State Actions Active = ");
}

void ActionBar::ActionBar_StateCheck()
{
    if (auto_.locked)
        return;
    if (useDebug)
        Log::Info("AB State Check Action Count = {}", auto_.actionTexts.size());
    Show(!auto_.actionTexts.empty(), "AB State Check Actions Active = ");
}

void ActionBar::ActionBar_StateCheckDelayed(float delay)
{
    // The lock and the list are read when the delay ends, so changes made meanwhile count.
    Start("StateCheckDelayed", After(delay, [this] {
              if (!auto_.locked)
                  Show(!auto_.actionTexts.empty(), "AB State Check Delay Actions Active = ");
          }));
}

void ActionBar::Show(bool active, std::string_view logLine)
{
    ShowIfSet(holder, active);
    // OnFrame takes the switch button only while this is set, so it has to follow the holder.
    auto_.actionsActive = active;
    if (useDebug)
        Log::Info("{}{}", logLine, SwitchText(active));
}

void ActionBar::ActionBar_Check()
{
    if (auto_.locked)
        return;
    if (!auto_.actionTexts.empty())
        ShowIfSet(actions.baseAction.holder, true);

    const bool hasChoice = auto_.actionTexts.size() > 1;
    ShowIfSet(actions.subAction.holder, hasChoice);
    // With a choice the position is kept, so a refresh does not undo the player's pick.
    if (hasChoice)
        SelectTriggers();
    else
        CurrentAction_Set(1);

    // The position can lie outside the list: 0 after CurrentAction_Clear, or 3 when a removal has
    // left two texts.
    if (HasSlot(auto_.actionTexts, auto_.curAction))
        WriteIfSet(actions.baseAction.actionText, Slot(auto_.actionTexts, auto_.curAction));
}

void ActionBar::ActionSwitch()
{
    // Wraps at the end: with three texts the position goes 1, 2, 3, 1.
    CurrentAction_Set(auto_.curAction < Count(auto_.actionTexts) ? auto_.curAction + 1 : 1);
    actions.baseAction.actionText->SetText(Slot(auto_.actionTexts, auto_.curAction));
    events.onSwitchAction.Fire();
    Start("BuffInput", After(inputWait, [this] { auto_.buffInput = false; }));
}

void ActionBar::SelectTriggers()
{
    if (auto_.actionTexts.empty())
        return;
    // Equal counts mean that trigger n belongs to text n. Otherwise the triggers are switched
    // together, off only while the action without a trigger is current. With three texts, two
    // triggers and noTrigAction 1, both are off at position 2 and on at 1 and 3. The value -1
    // gives 0 here, which no position from 1 matches.
    const bool isPaired = auto_.actionTexts.size() == auto_.trigGenActs.size();
    for (int number = 1; number <= Count(auto_.trigGenActs); ++number) {
        const bool isCurrent = isPaired ? number == auto_.curAction : auto_.curAction != auto_.noTrigAction + 1;
        Forward(Slot(auto_.trigGenActs, number), &Component::SetEnabled, isCurrent);
    }
}

void ActionBar::CurrentAction_Set(int action)
{
    auto_.curAction = action;
    SelectTriggers();
    events.onSwitchAction.Fire();
}

void ActionBar::CurrentAction_Set(const std::string& action)
{
    // An unlisted name sets the same position again, which still refreshes the triggers and fires
    // onSwitchAction.
    const int index = IndexOf(auto_.actionTexts, action);
    CurrentAction_Set(index >= 0 ? index + 1 : auto_.curAction);
}

void ActionBar::NoTrigAction_Set(const std::string& action)
{
    // Stores an index from 0, not the name, so the text must already be listed. An unlisted name
    // keeps the earlier value.
    if (const int index = IndexOf(auto_.actionTexts, action); index >= 0)
        auto_.noTrigAction = index;
}

void ActionBar::ActionTexts_Add(const std::string& newAction)
{
    if (!Contains(auto_.actionTexts, newAction))
        auto_.actionTexts.push_back(newAction);
}

void ActionBar::ActionTexts_Remove(const std::string& newAction)
{
    if (RemoveFirst(auto_.actionTexts, newAction) && auto_.actionTexts.empty())
        CurrentAction_Set(1);
}

void ActionBar::ActionTexts_Clear()
{
    auto_.actionTexts.clear();
    CurrentAction_Set(1);
}

void ActionBar::TrigGenAct_Add(Ref<ActionTrigger> trigger)
{
    if (!Contains(auto_.trigGenActs, trigger))
        auto_.trigGenActs.push_back(trigger);
}

void ActionBar::TrigGenAct_Remove(Ref<ActionTrigger> trigger)
{
    // SelectTriggers may have disabled this trigger and will not visit it again, so it is handed
    // back enabled.
    if (RemoveFirst(auto_.trigGenActs, trigger))
        Forward(trigger, &Component::SetEnabled, true);
}

void ActionBar::Lock_State(bool newLock)
{
    SetLocked(newLock, "Lock State = ");
}

void ActionBar::Lock_StateDelay(bool newLock)
{
    // The wait is read now; a later Lock_DelayUpdate affects only the next call.
    Restart("LockDelay", After(auto_.lockWait, [this, newLock] { SetLocked(newLock, "Lock State Delay = "); }));
}

void ActionBar::SetLocked(bool newLock, std::string_view logLine)
{
    auto_.locked = newLock;
    if (useDebug)
        Log::Info("{}{}", logLine, SwitchText(newLock));
}

void ActionBar::LockUnlessCurrent(std::string_view action, bool& locked) const
{
    for (int number = 1; number <= Count(auto_.actionTexts); ++number) {
        if (Slot(auto_.actionTexts, number) == action)
            locked = number != auto_.curAction;
    }
}

}  // namespace Quorvath
