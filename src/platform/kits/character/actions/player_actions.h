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

    void OnDisable() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Leave(Ref<ActionTrigger> trigger);
    void SetActing(bool acting);
    bool MayAct() const;

    std::vector<Ref<ActionTrigger>> near_;
    Ref<ActionTrigger> current_;
    bool isActing_ = false;
    bool couldAct_ = true;
};

}  // namespace Quorvath
