/*
 * Passes the trigger contacts of an object on to its events, if the tag of the other object is
 * accepted.
 */
#include "platform/physics/trigger_events.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(TriggerEvents, FIELDS(tags, onEnter, onExit));

void TriggerEvents::Announce(const Callbacks<Ref<Object>>& event, const Collider& other) const
{
    if (tags.empty() || Contains(tags, other.Owner().Tag()))
        event.Fire(other.Owner());
}

}  // namespace Quorvath
