/*
 * Looks up the hierarchy for the receiver of a hit, and a disabled nearest one ends the search
 * rather than passing it higher.
 */
#include "platform/kits/character/health/damage.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/component.h"

namespace Quorvath {

REFLECT(Damage, FIELDS(value, sender, point, knocksDown));

Ref<DamageReceiver> ReceiverOf(const Object& object)
{
    const Ref<DamageReceiver> receiver = object.GetInParents<DamageReceiver>();
    return receiver && receiver.As<Component>()->IsEnabled() ? receiver : nullptr;
}

}  // namespace Quorvath
