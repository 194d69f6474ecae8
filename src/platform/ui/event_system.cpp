/*
 * Moves the focus, tells the objects that lose or gain it, and decides whether a control can be
 * clicked. The focus, the pending request and the pointers live in the shared Interface. Changing
 * the focus runs listeners midway, so SetFocus reads the shared focus again after the first round
 * of them.
 */
#include "platform/ui/event_system.h"

#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"

namespace Quorvath::EventSystem {
namespace {

void Notify(Ref<Object> object, UiEvent event, void (SelectListener::*call)())
{
    EventTrigger::Send(object, event);
    // By index, because a listener may add components.
    for (int index = 0; object && index < Count(object->Components()); ++index) {
        Component& component = *object->Components()[static_cast<std::size_t>(index)];
        if (auto* listener = component.IsRunning() ? dynamic_cast<SelectListener*>(&component) : nullptr)
            Guarded(component, [&] { (listener->*call)(); });
    }
}

void ScrollIntoView(Ref<Object> object)
{
    if (!object || !object->GetInParents<ScrollView>())
        return;
    const Layout& layout = Interface::Get().LayOut();
    const Placement* const row = layout.Find(object);
    if (!row || !row->view)
        return;
    const Placement& window = *layout.Find(row->view->Owner());
    const float above = row->OnScreen().max.y - window.OnScreen().max.y;
    const float below = window.OnScreen().min.y - row->OnScreen().min.y;
    // The layout is in pixels and ScrollBy is given units, hence the division. A row that sticks
    // out below moves no further than its top edge allows: with above = -10 and below = 30 the
    // step is -10, not -30.
    if (above > 0 || below > 0)
        row->view->ScrollBy((above > 0 ? above : std::max(-below, above)) / window.scale.y);
}

Outcome CheckClickable(Object& control)
{
    if (!control.IsActive())
        return Outcome::Failure("it is not active");
    if (const Ref<Selectable> selectable = control.Get<Selectable>(); selectable && !selectable->IsUsable())
        return Outcome::Failure("it is not interactable");
    if (!FindWidget(control, &Widget::TakesPresses) && !control.Get<EventTrigger>())
        return Outcome::Failure("it has no control");
    // Off any surface there is no placement to test, so the checks above suffice.
    if (!control.GetInParents<Surface>())
        return Outcome::Success();

    const Layout& layout = Interface::Get().LayOut();
    const Placement* const placement = layout.Find(control);
    if (!placement || !(placement->alpha > 0) || !placement->blocksPointer)
        return Outcome::Failure("it is hidden from the pointer");
    if (const Ref<Object> cover = layout.CoverOf(*placement))
        return Outcome::Failure(fmt::format("it is covered by {}", cover->Path()));
    return Outcome::Success();
}

}  // namespace

Ref<Object> Focus()
{
    return Interface::Get().focus;
}

void SetFocus(Ref<Object> object, bool reveal)
{
    Interface& interface = Interface::Get();
    // Any explicit change cancels a request that still waits for the next frame, even if the focus
    // stays put.
    interface.focusRequest = {};
    if (interface.focus == object)
        return;
    // The new holder is stored before listeners run, so Focus() already returns it during
    // OnDeselect. If a listener moves the focus again, the nested call has done the notifying and
    // this one stops.
    Notify(std::exchange(interface.focus, object), UiEvent::Deselect, &SelectListener::OnDeselect);
    if (interface.focus != object)
        return;
    Notify(object, UiEvent::Select, &SelectListener::OnSelect);
    // OnSelect may have moved the focus on, so the present holder is revealed, not `object`.
    if (reveal)
        ScrollIntoView(interface.focus);
}

bool IsPointerOverControl()
{
    return Interface::Get().pointers.IsMouseOnControl();
}

void ClickAt(Vec2 pixels)
{
    Interface::Get().pointers.ClickAt(pixels);
}

Outcome Click(Object& control)
{
    Outcome outcome = CheckClickable(control);
    if (outcome)
        Interface::Get().pointers.Click(control);
    return outcome;
}

}  // namespace Quorvath::EventSystem
