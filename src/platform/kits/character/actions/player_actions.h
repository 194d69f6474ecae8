#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class ActionTrigger;

/// On the player: keeps track of the action triggers that it stands in and carries out their actions.
class PlayerActions : public Component {
public:
    /// Does a trigger's action as if its button had been pressed.
    void Perform(Ref<ActionTrigger> trigger);
    /// Ends the current action, if any, and frees the player.
    void FinishAction();
    bool IsActing() const { return isActing_; }
    /// The trigger is going: its out-of-reach callbacks run now, while it can still be reached.
    void Forget(ActionTrigger& trigger);

    void OnDisable() override;
    void OnPhysicsStep() override { ++step_; }
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override { Touch(other); }
    void OnTriggerStay(Collider& other) override { Touch(other); }

private:
    /// Presence is told by the touches of each step, since a collider that is switched off reports no exit.
    struct Presence {
        Ref<ActionTrigger> trigger;
        std::int64_t lastStep;
    };

    void Touch(Collider& other);
    void LeaveUntouched();
    void Leave(int index, bool walkedOut);
    int PlaceOf(Ref<ActionTrigger> trigger) const;
    Routine FinishAfter(float seconds);
    void SetActing(bool acting);
    bool MayAct() const;

    std::vector<Presence> near_;
    std::int64_t step_ = 0;
    Ref<ActionTrigger> current_;
    bool isActing_ = false;
    bool couldAct_ = true;
};

}  // namespace Quorvath
