/*
 * Fires callback lists when a signal is raised, a component is enabled, a delay runs out or a
 * collider crosses a trigger.
 */
#include "platform/kits/values/relay.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {

namespace {

// Names the one waiting routine, which FireAfter replaces and Cancel stops.
constexpr std::string_view Waiting = "FireAfter";

}  // namespace

REFLECT(Signal, OPERATIONS(Raise));
REFLECT(Relay, FIELDS(steps, signal, firesOnEnable), OPERATIONS(Fire, FireAfter, Cancel));
REFLECT(TriggerRelay, FIELDS(tag, onEnter, onExit));

void Relay::OnCreate()
{
    // Bound once, here, so a signal assigned later is not heard.
    if (signal)
        signal->raised.Add(this, &Relay::Fire);
}

void Relay::OnEnable()
{
    if (firesOnEnable)
        Fire();
}

void Relay::Fire()
{
    if (IsEnabled())
        steps.Fire();
}

void Relay::FireAfter(float seconds)
{
    // It goes through Fire, so a relay that is disabled by then does nothing.
    Restart(Waiting, After(seconds, [this] { Fire(); }));
}

void Relay::Cancel()
{
    StopRoutine(Waiting);
}

void TriggerRelay::OnTriggerEnter(Collider& other)
{
    if (Counts(other))
        onEnter.Fire();
}

void TriggerRelay::OnTriggerExit(Collider& other)
{
    if (Counts(other))
        onExit.Fire();
}

bool TriggerRelay::Counts(const Collider& other) const
{
    return !other.isTrigger && (tag.empty() || other.Owner().HasTag(tag));
}

}  // namespace Quorvath
