/*
 * Turns the axes and buttons of the current device into steps of the focus, submits and cancels.
 * Run reads the inputs, TakeStep decides whether a held heading counts in this frame, and Move,
 * Submit and Cancel act on the result. Move and Submit go through ReachFocus, so a press that has
 * to find the focus again does nothing else.
 */
#include "platform/ui/navigator.h"

#include "platform/ui/dropdown.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/focus_search.h"
#include "platform/ui/input_module.h"

namespace Quorvath {
namespace {

constexpr float HeldFrom = 0.5f;
constexpr Microseconds RepeatDelay = 400'000;
constexpr Microseconds RepeatPeriod = 100'000;

std::optional<Heading> HeadingOf(Vec2 axes)
{
    if (std::max(std::abs(axes.x), std::abs(axes.y)) < HeldFrom)
        return std::nullopt;
    // The stronger axis decides and a tie goes to the vertical one: (0.6, 0.6) is up.
    if (std::abs(axes.x) > std::abs(axes.y))
        return axes.x > 0 ? Heading::Right : Heading::Left;
    return axes.y > 0 ? Heading::Up : Heading::Down;
}

void Move(Heading heading)
{
    const Ref<Selectable> control = FocusSearch::ReachFocus();
    // The control gets the heading first, and the focus moves on only if Steer returns false.
    if (!control || control->Steer(heading))
        return;
    if (const Ref<Selectable> next = FocusSearch::Neighbour(*control, heading))
        next->Select();
}

void Submit()
{
    const Ref<Selectable> control = FocusSearch::ReachFocus();
    if (!control)
        return;
    // Activate may run code that removes the control, so its owner is fetched beforehand for the
    // event that follows.
    const Ref<Object> object = control->Owner();
    Guarded(*control, [&] { control->Activate(); });
    EventTrigger::Send(object, UiEvent::Submit);
}

void Cancel()
{
    const Ref<Object> focus = EventSystem::Focus();
    if (const Ref<Dropdown> dropdown = focus ? focus->Get<Dropdown>() : nullptr; dropdown && dropdown->IsOpen()) {
        dropdown->Close();
        // The menu around it would close on the same press.
        Input::Swallow();
    } else {
        EventTrigger::Send(focus, UiEvent::Cancel);
    }
}

}  // namespace

void Navigator::Run()
{
    const InputDevice device = Input::Device();
    const InputModule& names = InputModule::InForce(device);
    const Vec2 axes{Input::Axis(names.horizontalAxis, device), Input::Axis(names.verticalAxis, device)};
    // Both buttons are read before Move, whose listeners can change the scene that `names` may
    // belong to. Move then acts first, so a submit in the same frame meets the new focus, and
    // submit wins over cancel.
    const bool isSubmitted = Input::Pressed(names.submitButton, device);
    const bool isCancelled = Input::Pressed(names.cancelButton, device);

    if (const std::optional<Heading> heading = TakeStep(axes))
        Move(*heading);
    if (isSubmitted)
        Submit();
    else if (isCancelled)
        Cancel();
}

std::optional<Heading> Navigator::TakeStep(Vec2 axes)
{
    const std::optional<Heading> heading = HeadingOf(axes);
    // A changed heading acts at once, whatever time is left. Held from 0, it steps at 0, then from
    // 400,000 and from 500,000 on. The next time counts from the present frame, so a late frame
    // causes no burst of steps.
    const bool isNew = std::exchange(heading_, heading) != heading;
    if (!isNew && Time::RealTicks() < nextStep_)
        return std::nullopt;
    nextStep_ = Time::RealTicks() + (isNew ? RepeatDelay : RepeatPeriod);
    return heading;
}

}  // namespace Quorvath
