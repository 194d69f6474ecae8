/*
 * Gives zones a component that hands its calls to a linked action bar, and a holder through which
 * many such links can be renewed together. The calls go straight through actBar, so it must be
 * set, by assignment or by ActionBar_Find, before they are used. Connectors linked to the same bar
 * share its list, position and lock.
 */
#pragma once

#include "save/hud/action_bar.h"

namespace Quorvath {

class ActionBar_Connect;

/// Lists the connectors, so that all of them can be linked to another bar.
class ActionBarCons_Holders : public Component {
public:
    // Connectors enter themselves at start when addToConsHolder is set, and leave through
    // ActionBar_RemoveFromConsHold.
    std::vector<Ref<ActionBar_Connect>> actBar_Cons;

    void ActionBarCons_Reset();
};

/// An interaction zone's link to the action bar.
class ActionBar_Connect : public Component {
public:
    bool useDebug = false;
    // Matters only when actBar is still empty at start.
    bool useFindDelay = false;
    float findDelay = 0;
    // The lookup goes by object name and replaces an assigned actBarConsHolds.
    bool findConsHolder = false;
    bool addToConsHolder = false;
    // Kept at start when assigned, but a later ActionBar_Find replaces it with the current
    // instance.
    Ref<ActionBar> actBar;
    Ref<ActionBarCons_Holders> actBarConsHolds;

    void OnStart() override;

    void ActionBar_Find();
    void ActionBar_RemoveFromConsHold();

    void ActionBar_State(bool active) { actBar->ActionBar_State(active); }
    void ActionBar_StateCheck() { actBar->ActionBar_StateCheck(); }
    void ActionBar_StateCheckDelayed(float delay) { actBar->ActionBar_StateCheckDelayed(delay); }
    void ActionBar_Check() { actBar->ActionBar_Check(); }
    void ActionSwitch() { actBar->ActionSwitch(); }
    void ActionBar_Reset() { actBar->ActionBar_Reset(); }
    void CurrentAction_Set(int action) { actBar->CurrentAction_Set(action); }
    void CurrentAction_Set(const std::string& action) { actBar->CurrentAction_Set(action); }
    void CurrentAction_Clear() { actBar->CurrentAction_Clear(); }
    void NoTrigAction_Set(const std::string& action) { actBar->NoTrigAction_Set(action); }
    void NoTrigAction_Clear() { actBar->NoTrigAction_Clear(); }
    // Changes the list only; follow it with ActionBar_Check and ActionBar_StateCheck to update the
    // prompt.
    void ActionTexts_Add(const std::string& newAction) { actBar->ActionTexts_Add(newAction); }
    void ActionTexts_Remove(const std::string& newAction) { actBar->ActionTexts_Remove(newAction); }
    void ActionTexts_Clear() { actBar->ActionTexts_Clear(); }
    void TrigGenAct_Add(Ref<ActionTrigger> trigger) { actBar->TrigGenAct_Add(trigger); }
    void TrigGenAct_Remove(Ref<ActionTrigger> trigger) { actBar->TrigGenAct_Remove(trigger); }
    void TrigGenActs_Clear() { actBar->TrigGenActs_Clear(); }
    void Lock_State(bool newLock) { actBar->Lock_State(newLock); }
    // Call this before Lock_StateDelay, which reads the wait when it is called.
    void Lock_DelayUpdate(float delay) { actBar->Lock_DelayUpdate(delay); }
    void Lock_StateDelay(bool newLock) { actBar->Lock_StateDelay(newLock); }
};

}  // namespace Quorvath
