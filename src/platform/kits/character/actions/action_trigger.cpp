/*
 * Registers the trigger's fields and, on its destruction, tells the player in it.
 */
#include "platform/kits/character/actions/action_trigger.h"

#include "platform/kits/character/actions/player_actions.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ActionTrigger, FIELDS(actionInput, isAutomatic, animation, standPoint, duration, endsManually, destroyAfter,
                              onPlayerEnter, onPlayerExit, onOutOfReach, onPressAction, onEndAction));

void ActionTrigger::OnDestroy()
{
    // Emptied first, so the trigger no longer names an occupant while the callbacks run.
    if (const Ref<PlayerActions> player = std::exchange(occupant_, nullptr))
        player->Forget(*this);
}

}  // namespace Quorvath
