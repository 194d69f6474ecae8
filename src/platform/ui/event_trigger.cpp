/*
 * Describes triggers and their entries for reflection, and runs the callbacks that match an event;
 * Send looks up an object's trigger and hands over to Fire only while that component is running.
 */
#include "platform/ui/event_trigger.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(UiEvent, PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, Select, Deselect, Submit,
             Cancel);
REFLECT(EventTrigger::Entry, FIELDS(event, callback));
REFLECT(EventTrigger, FIELDS(triggers));

void EventTrigger::Fire(UiEvent event)
{
    // By index, because a callback may add entries.
    for (std::size_t index = 0; index < triggers.size(); ++index) {  // NOLINT(modernize-loop-convert)
        if (triggers[index].event == event)
            triggers[index].callback.Fire();
    }
}

void EventTrigger::Send(Ref<Object> object, UiEvent event)
{
    // An empty object is passed over, so callers can hand in the focus without testing it.
    if (const Ref<EventTrigger> trigger = object ? object->Get<EventTrigger>() : nullptr;
        trigger && trigger->IsRunning())
        trigger->Fire(event);
}

}  // namespace Quorvath
