#include "platform/ui/pointers.h"

#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/event_system.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/interface.h"
#include "platform/ui/scroll_view.h"

namespace Quorvath {
namespace {

constexpr std::optional<int> Mouse;
/// The units that a press may wander up or down before it scrolls the view around it.
constexpr float ScrollThreshold = 12;

Ref<Object> ObjectAt(Vec2 pixels)
{
    return Interface::Get().LayOut().Hit(pixels);
}

/// The object that answers a press on `hit`.
Ref<Object> TargetOf(Ref<Object> hit)
{
    while (hit && !FindWidget(*hit, &Widget::TakesPresses) && !hit->Get<EventTrigger>())
        hit = hit->Parent();
    return hit;
}

bool IsUsable(Ref<Widget> widget)
{
    const Ref<Selectable> selectable = widget.As<Selectable>();
    return selectable ? selectable->IsUsable() : widget && widget->IsRunning();
}

/// A movement on the screen in a widget's own units; empty once the widget has left the screen.
std::optional<Pointer> PointerOn(const Widget& widget, Vec2 from, Vec2 to)
{
    const Placement* const placement = Interface::Get().LayOut().Find(widget.Owner());
    if (!placement)
        return std::nullopt;
    return Pointer{placement->Box(), (to - placement->origin) / placement->scale, (to - from) / placement->scale};
}

void Deliver(Ref<Widget> widget, void (Widget::*call)(const Pointer&), Vec2 from, Vec2 to)
{
    if (const std::optional<Pointer> pointer = IsUsable(widget) ? PointerOn(*widget, from, to) : std::nullopt)
        Guarded(*widget, [&] { ((*widget).*call)(*pointer); });
}

void TakeFocus(Ref<Widget> widget)
{
    // A button of the HUD must not keep the focus, or the next submit during play would press it again.
    if (const Ref<Selectable> selectable = widget.As<Selectable>(); IsUsable(selectable) && selectable->navigable)
        selectable->Select();
}

/// The focus follows the mouse onto a control, so that the mouse and the keys never seem to choose two at once. It
/// stays where it is while the mouse holds a press or a list is open, and a row that it reaches is not scrolled, or
/// the list would creep under a resting mouse.
void FollowWithFocus(Ref<Object> hovered)
{
    const Ref<Selectable> selectable = FindWidgetUpward(hovered, &Widget::TakesPresses).As<Selectable>();
    if (!IsUsable(selectable) || !selectable->navigable)
        return;
    const Ref<Object> focus = EventSystem::Focus();
    if (const Ref<Dropdown> dropdown = focus ? focus->Get<Dropdown>() : nullptr; dropdown && dropdown->IsOpen())
        return;
    EventSystem::SetFocus(selectable->Owner(), false);
}

// The focus waits for the release: taking it may scroll a list, which would pull the row from under the press.
void CompleteClick(Ref<Object> target, Ref<Widget> widget)
{
    TakeFocus(widget);
    if (IsUsable(widget))
        Guarded(*widget, [&] { widget->Activate(); });
    EventTrigger::Send(target, UiEvent::PointerClick);
}

/// Tells `object` and those above it, as far as they do not also hold `other`.
void SendAlongBranch(Ref<Object> object, Ref<Object> other, UiEvent event)
{
    for (; object && !(other && other->IsWithin(*object)); object = object ? object->Parent() : nullptr)
        EventTrigger::Send(object, event);
}

}  // namespace

void Pointers::Run()
{
    if (hovered_ && (!hovered_->IsActive() || Input::Device() == InputDevice::Mobile))
        Hover({});
    RunMouse();
    for (const Touch& touch : Input::Touches()) {
        switch (touch.phase) {
        case TouchPhase::Began: Down(touch.finger, touch.position); break;
        case TouchPhase::Moved: Drag(touch.finger, touch.position); break;
        case TouchPhase::Ended: Up(touch.finger, touch.position); break;
        }
    }
}

void Pointers::RunMouse()
{
    const Vec2 pixels = Input::PointerPosition();
    const float notches = Input::Axis("Mouse ScrollWheel", InputDevice::Keyboard);
    const bool isPressed = Input::Pressed("Mouse0", InputDevice::Keyboard);

    if (const Cursor& cursor = Cursor::Get(); cursor.locked && !cursor.visible) {
        Hover({});
    } else if (Input::PointerMoved() || isPressed || notches != 0) {
        Hover(ObjectAt(pixels));
        if (Input::PointerMoved() && PressOf(Mouse) == presses_.end())
            FollowWithFocus(hovered_);
        Deliver(FindWidgetUpward(hovered_, &Widget::TakesPresses), &Widget::OnPointerOver, pixels, pixels);
        if (notches != 0)
            FindWidgetUpward(hovered_, [notches](Widget& widget) { return widget.OnWheel(notches); });
        if (isPressed)
            Down(Mouse, pixels);
        else
            Drag(Mouse, pixels);
    }
    if (!Input::Held("Mouse0", InputDevice::Keyboard))
        Up(Mouse, pixels);
}

bool Pointers::IsMouseOnControl() const
{
    return TargetOf(hovered_) ||
           std::any_of(presses_.begin(), presses_.end(), [](const Press& press) { return press.finger == Mouse; });
}

void Pointers::Hover(Ref<Object> object)
{
    const Ref<Object> before = std::exchange(hovered_, object);
    SendAlongBranch(before, object, UiEvent::PointerExit);
    SendAlongBranch(object, before, UiEvent::PointerEnter);
}

std::vector<Pointers::Press>::iterator Pointers::PressOf(std::optional<int> finger)
{
    return std::find_if(presses_.begin(), presses_.end(),
                        [finger](const Press& press) { return press.finger == finger; });
}

void Pointers::Down(std::optional<int> finger, Vec2 pixels)
{
    std::erase_if(presses_, [finger](const Press& press) { return press.finger == finger; });
    const Ref<Object> hit = ObjectAt(pixels);
    const Ref<Object> target = TargetOf(hit);
    if (!target)
        return;
    const Ref<Widget> widget = FindWidgetUpward(hit, &Widget::TakesPresses);
    presses_.push_back({finger, target, widget, pixels, pixels});
    EventTrigger::Send(target, UiEvent::PointerDown);
    Deliver(widget, &Widget::OnPointerDown, pixels, pixels);
}

void Pointers::Drag(std::optional<int> finger, Vec2 pixels)
{
    const auto press = PressOf(finger);
    if (press == presses_.end() || !press->widget || press->last == pixels)
        return;
    const Vec2 last = std::exchange(press->last, pixels);

    const Ref<Widget> held = press->widget;
    const Ref<ScrollView> view = held->KeepsDrags() ? nullptr : held->Owner().GetInParents<ScrollView>();
    const std::optional<Pointer> wander = view ? PointerOn(*view, press->start, pixels) : std::nullopt;
    if (wander && std::abs(wander->delta.y) > ScrollThreshold) {
        press->widget = view;
        press->target = view->Owner();
        held->OnPointerUp();
    }
    Deliver(press->widget, &Widget::OnPointerDrag, last, pixels);
}

void Pointers::Up(std::optional<int> finger, Vec2 pixels)
{
    const auto found = PressOf(finger);
    if (found == presses_.end())
        return;
    const Press press = *found;
    presses_.erase(found);

    const bool isClick = press.target && TargetOf(ObjectAt(pixels)) == press.target;
    if (press.widget)
        press.widget->OnPointerUp();
    EventTrigger::Send(press.target, UiEvent::PointerUp);
    if (isClick)
        CompleteClick(press.target, press.widget);
}

void Pointers::ClickAt(Vec2 pixels)
{
    Hover(ObjectAt(pixels));
    Down(Mouse, pixels);
    Up(Mouse, pixels);
}

void Pointers::Click(Object& control)
{
    const Ref<Object> target = control;
    const Ref<Widget> widget = FindWidget(control, &Widget::TakesPresses);
    const Ref<Object> resting = hovered_;
    Hover(target);
    EventTrigger::Send(target, UiEvent::PointerDown);
    EventTrigger::Send(target, UiEvent::PointerUp);
    CompleteClick(target, widget);
    // The mouse itself has not moved.
    hovered_ = resting;
}

}  // namespace Quorvath
