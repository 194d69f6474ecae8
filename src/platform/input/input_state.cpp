/*
 * Events wait in a queue between frames, and the input pass feeds them in order into a flat table
 * that has a slot for every name on each device. Feeding records raw values; a last step adds
 * linked controls into their targets and works out what is held. An event that would hide an
 * earlier tap ends the feeding, and it stays queued with everything behind it.
 */
#include "platform/input/input_state.h"

#include "platform/core/lists.h"
#include "platform/input/input_names.h"

namespace Quorvath {
namespace {

constexpr std::size_t DeviceCount = 3;
constexpr float HeldFrom = 0.5f;

// Takes only exact ends of the range, so a stick at 0.4 is never held back by MustWait.
bool IsDigital(float value)
{
    return value == 0 || std::abs(value) == 1;
}

}  // namespace

InputState::InputState()
    : Service({Pass::Input}), controls_(DeviceCount * static_cast<std::size_t>(InputNames::Get().Count()))
{}

InputState::Control& InputState::ControlOf(InputDevice device, int id)
{
    // With 40 names, id 5 on the device numbered 1 is at 45.
    return At(controls_, static_cast<int>(device) * InputNames::Get().Count() + id);
}

void InputState::Swallow()
{
    // Counting wasHeld hides the release too. Run drops the flag only once the control has ended a
    // frame up.
    for (Control& control : controls_)
        control.isSwallowed |= control.isHeld || control.wasHeld || control.motion != 0;
}

void InputState::SetDevice(InputDevice device)
{
    if (std::exchange(device_, device) != device)
        deviceChanged.Fire(device);
}

void InputState::Run(Pass)
{
    if (isSettled_ && queue_.empty())
        return;
    // One more pass follows the last event, since wasHeld, the motions and the touches must still
    // be brought up to date.
    isSettled_ = queue_.empty();

    hasPointerMoved = false;
    touches.clear();
    for (Control& control : controls_) {
        // These lines need isHeld as the last frame left it, so they come before Combine.
        control.isSwallowed &= control.isHeld;
        control.wasHeld = control.isHeld;
        control.hasFlipped = false;
        control.motion = 0;
    }

    InputDevice used = device_;
    auto event = queue_.begin();
    for (; event != queue_.end() && !MustWait(*event); ++event) {
        if (Apply(*event))
            used = event->device;
    }
    queue_.erase(queue_.begin(), event);

    Combine();
    SetDevice(used);
}

// However quick a tap is, the game must see the button down for a frame, and the pointer where it was at the time.
bool InputState::MustWait(const Event& event)
{
    if (event.kind == Event::Kind::Pointer)
        return ControlOf(InputDevice::Keyboard, InputNames::Get().Find("Mouse0")).hasFlipped;
    if (event.kind != Event::Kind::Value)
        return false;
    const Control& control = ControlOf(event.device, event.id);
    // After 0 to 1 in this frame, a 0 waits but a repeated 1 goes through.
    return control.hasFlipped && IsDigital(event.value) && event.value != control.fed;
}

bool InputState::Apply(const Event& event)
{
    Control& control = ControlOf(event.device, event.id);
    switch (event.kind) {
    case Event::Kind::Value:
        control.hasFlipped |= IsDigital(control.fed) && IsDigital(event.value) && control.fed != event.value;
        control.fed = event.value;
        return std::abs(event.value) >= HeldFrom;
    case Event::Kind::Motion: control.motion += event.value; return event.value != 0;
    case Event::Kind::Pointer:
        pointer = event.touch.position;
        hasPointerMoved = true;
        return false;
    case Event::Kind::Touch: touches.push_back(event.touch); return event.touch.phase == TouchPhase::Began;
    case Event::Kind::ReleaseAll:
        // Clears just the fed values; Combine then lets go of the linked targets as well.
        for (int id = 0; id < InputNames::Get().Count(); ++id)
            ControlOf(event.device, id).fed = 0;
        return false;
    }
    return false;
}

void InputState::Combine()
{
    for (Control& control : controls_)
        control.value = control.fed;
    for (const InputNames::Link& link : InputNames::Get().Links())
        ControlOf(link.device, link.target).value += ControlOf(link.device, link.source).value * link.weight;
    for (Control& control : controls_) {
        // Two sources of 1 add up to 2 and are cut to 1. Motion comes after the clamp, so it can
        // go beyond 1.
        control.value = std::clamp(control.value, -1.0f, 1.0f) + control.motion;
        control.isHeld = std::abs(control.value) >= HeldFrom;
    }
}

}  // namespace Quorvath
