#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class ActionTrigger;
class Text;

/// The interaction prompt. Where several zones overlap it decides which one the action button triggers, and lets the
/// player step from one to the next.
class ActionBar : public Component {
public:
    struct BaseAction {
        Ref<Object> holder;
        Ref<Text> actionText;
        std::string defaultText;
    };

    using SubAction = BaseAction;

    struct Actions {
        /// Names the current action.
        BaseAction baseAction;
        /// The hint that there are more.
        SubAction subAction;
    };

    struct Events {
        Callbacks<> onSwitchAction;
    };

    struct Auto {
        /// Counted from 1.
        int curAction = 0;
        std::vector<std::string> actionTexts;
        /// Paired with the texts by position.
        std::vector<Ref<ActionTrigger>> trigGenActs;
        bool actionsActive = false;
        /// The index of the one action that has no trigger; -1 for none.
        int noTrigAction = 0;
        bool buffInput = false;
        float lockWait = 0;
        bool locked = false;
    };

    static inline Ref<ActionBar> instance;

    bool useDebug = false;
    Ref<Object> holder;
    Actions actions;
    bool createInstance = false;
    GenericInput switchActionInput{"C", "Y", "Y"};
    float inputWait = 0;
    Events events;
    Auto auto_;

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void ActionBar_State(bool active);
    /// Shows the bar exactly when it has an action.
    void ActionBar_StateCheck();
    void ActionBar_StateCheckDelayed(float delay);
    /// Brings the texts and the triggers up to date with the list.
    void ActionBar_Check();
    void ActionSwitch();
    void ActionBar_Reset();

    void CurrentAction_Set(int action);
    void CurrentAction_Set(const std::string& action);
    void CurrentAction_Clear() { auto_.curAction = 0; }
    void NoTrigAction_Set(const std::string& action);
    void NoTrigAction_Clear() { auto_.noTrigAction = -1; }
    void ActionTexts_Add(const std::string& newAction);
    void ActionTexts_Remove(const std::string& newAction);
    void ActionTexts_Clear();
    void TrigGenAct_Add(Ref<ActionTrigger> trigger);
    void TrigGenAct_Remove(Ref<ActionTrigger> trigger);
    void TrigGenActs_Clear() { auto_.trigGenActs.clear(); }

    void Lock_State(bool newLock);
    void Lock_DelayUpdate(float delay) { auto_.lockWait = delay; }
    void Lock_StateDelay(bool newLock);

    /// For a component that reads the action button itself: `locked` becomes whether another action is the current one.
    /// It stays as it is when `action` is not listed.
    void LockUnlessCurrent(std::string_view action, bool& locked) const;

private:
    void SelectTriggers();
    void Show(bool active, std::string_view logLine);
    void SetLocked(bool newLock, std::string_view logLine);
};

}  // namespace Quorvath
