#include "platform/kits/character/actions/action_trigger.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ActionTrigger, FIELDS(actionInput, isAutomatic, animation, standPoint, duration, endsManually, destroyAfter,
                              onPlayerEnter, onPlayerExit, onOutOfReach, onPressAction, onEndAction));

}  // namespace Quorvath
