#pragma once

#include <string>

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

class PlayerActions;

/// A trigger volume in which the player presses the action button. Disabled, it ignores the button but still tells of
/// the player's coming and going. Each event passes the player's object.
class ActionTrigger : public Component {
public:
    GenericInput actionInput{"E", "A", "A"};
    /// Acts on entry, without the button.
    bool isAutomatic = false;
    /// A state to play on the player's animator.
    std::string animation;
    /// Where the player is put for the action.
    Ref<Object> standPoint;
    /// Seconds for which the action holds the player.
    float duration = 0;
    /// Holds the player until the game calls `PlayerActions::FinishAction`.
    bool endsManually = false;
    /// The object goes once the action is over.
    bool destroyAfter = false;

    Callbacks<Ref<Object>> onPlayerEnter;
    /// The player walked out of it.
    Callbacks<Ref<Object>> onPlayerExit;
    /// After an exit, and also when it or the player is switched off, or it is used up: the time to remove a prompt.
    Callbacks<Ref<Object>> onOutOfReach;
    Callbacks<Ref<Object>> onPressAction;
    Callbacks<Ref<Object>> onEndAction;

    /// One that is destroyed while the player stands in it is out of reach from then on.
    void OnDestroy() override;

private:
    friend PlayerActions;

    /// The player standing in it.
    Ref<PlayerActions> occupant_;
};

}  // namespace Quorvath
