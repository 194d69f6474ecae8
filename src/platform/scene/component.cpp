/*
 * Labels components, switches them on and off, and passes their routines and delayed calls to the
 * current stage's scheduler. Tasks are filed by component, kind and name, so stopping a routine
 * leaves a call of the same name alone.
 */
#include "platform/scene/component.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/stage.h"

namespace Quorvath {
namespace {

Scheduler& Tasks()
{
    return Stage::Current().Tasks();
}

}  // namespace

// Setting the enabled property goes through SetEnabled, so the stage is refreshed as well.
REFLECT(Component, FIELDS(enabled_), OPERATIONS(SetEnabled), PROPERTY(enabled, IsEnabled, SetEnabled));

std::string Component::Label() const
{
    return fmt::format("{} ({})", owner_->Path(), GetType().name);
}

void Component::SetEnabled(bool enabled)
{
    // Stored first, because Refresh is given only the component and has to find the new state
    // there.
    enabled_ = enabled;
    Stage::Current().Refresh(*this);
}

void Component::Start(std::string_view name, Routine routine)
{
    Tasks().Start(*this, name, std::move(routine));
}

void Component::StopRoutine(std::string_view name)
{
    Tasks().Stop(*this, Task::Kind::Routine, name);
}

void Component::StopAllRoutines()
{
    Tasks().Stop(*this, Task::Kind::Routine);
}

void Component::Restart(std::string_view name, Routine routine)
{
    StopRoutine(name);
    Start(name, std::move(routine));
}

bool Component::HasRoutine(std::string_view name) const
{
    return Scheduler::Has(*this, Task::Kind::Routine, name);
}

void Component::CallLater(std::string_view operation, float delay)
{
    // No period means a single call; CallRepeatedly differs only in passing one.
    Tasks().Call(*this, operation, ToMicroseconds(delay), std::nullopt);
}

void Component::CallRepeatedly(std::string_view operation, float delay, float period)
{
    Tasks().Call(*this, operation, ToMicroseconds(delay), ToMicroseconds(period));
}

void Component::CancelCall(std::string_view operation)
{
    Tasks().Stop(*this, Task::Kind::Call, operation);
}

void Component::CancelAllCalls()
{
    Tasks().Stop(*this, Task::Kind::Call);
}

}  // namespace Quorvath
