/*
 * Offers input by name on top of the engine's InputState and keeps no state of its own. Queries
 * turn a name into an id through InputNames and read that control; those without a device first
 * choose one with DeviceOf. The feeding functions change no control directly but queue events on
 * the state.
 */
#include "platform/input/input.h"

#include "platform/core/log.h"
#include "platform/input/input_names.h"
#include "platform/input/input_state.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(InputDevice, Keyboard, Joystick, Mobile);

namespace Input {
namespace {

using Kind = InputState::Event::Kind;

InputState& State()
{
    return Engine::Get<InputState>();
}

int IdOf(std::string_view name)
{
    const int id = InputNames::Get().Find(name);
    // Queries tend to run every frame, so the error goes through ErrorOnce. An empty name is not
    // reported.
    if (id == InputNames::Unknown && !name.empty())
        Log::ErrorOnce("there is no input named '{}'", name);
    return id;
}

InputState::Control Read(std::string_view name, InputDevice device)
{
    const int id = IdOf(name);
    // A swallowed control yields a default Control, which hides it from Held, Pressed, Released
    // and Axis alike.
    if (id == InputNames::Unknown || State().Read(device, id).isSwallowed)
        return {};
    return State().Read(device, id);
}

void Queue(Kind kind, InputDevice device, std::string_view name, float value)
{
    // IsOn is false for an unknown id, so this one test drops both unknown names and names that
    // the device lacks; only the former are logged. Infinite and NaN values are dropped too.
    if (const int id = IdOf(name); InputNames::Get().IsOn(id, device) && std::isfinite(value))
        State().Queue({kind, device, id, value});
}

}  // namespace

bool Held(std::string_view name)
{
    return Held(name, DeviceOf(name));
}

bool Pressed(std::string_view name)
{
    return Pressed(name, DeviceOf(name));
}

bool Released(std::string_view name)
{
    return Released(name, DeviceOf(name));
}

float Axis(std::string_view name)
{
    return Axis(name, DeviceOf(name));
}

bool Held(std::string_view name, InputDevice device)
{
    return Read(name, device).isHeld;
}

bool Pressed(std::string_view name, InputDevice device)
{
    const InputState::Control control = Read(name, device);
    // True only on the change from up to down; a button that stays held is Held but no longer
    // Pressed.
    return control.isHeld && !control.wasHeld;
}

bool Released(std::string_view name, InputDevice device)
{
    const InputState::Control control = Read(name, device);
    return control.wasHeld && !control.isHeld;
}

float Axis(std::string_view name, InputDevice device)
{
    return Read(name, device).value;
}

bool Has(std::string_view name, InputDevice device)
{
    // Looks the name up with Find, not IdOf, so that asking about an unknown name logs nothing.
    return InputNames::Get().IsOn(InputNames::Get().Find(name), device);
}

InputDevice DeviceOf(std::string_view name)
{
    // With the pad current, "Space" goes to the keyboard; with the keyboard current, "LT" goes to
    // the joystick. An unknown name also ends at the joystick, where the query itself reports it.
    if (Has(name, Device()))
        return Device();
    return Has(name, InputDevice::Keyboard) ? InputDevice::Keyboard : InputDevice::Joystick;
}

InputDevice Device()
{
    return State().Device();
}

void SetDevice(InputDevice device)
{
    State().SetDevice(device);
}

Callbacks<InputDevice>& DeviceChanged()
{
    return State().deviceChanged;
}

Vec2 PointerPosition()
{
    return State().pointer;
}

bool PointerMoved()
{
    return State().hasPointerMoved;
}

std::span<const Touch> Touches()
{
    return State().touches;
}

void Swallow()
{
    State().Swallow();
}

void Feed(InputDevice device, std::string_view name, float value)
{
    Queue(Kind::Value, device, name, value);
}

void FeedMotion(InputDevice device, std::string_view name, float amount)
{
    Queue(Kind::Motion, device, name, amount);
}

void FeedPointer(Vec2 position)
{
    // The position gains a zero z only because IsFinite takes a Vec3.
    if (IsFinite(Vec3(position, 0)))
        State().Queue({.kind = Kind::Pointer, .touch = {.position = position}});
}

void FeedTouch(const Touch& touch)
{
    if (IsFinite(Vec3(touch.position, 0)))
        State().Queue({.kind = Kind::Touch, .device = InputDevice::Mobile, .touch = touch});
}

void FeedReleaseAll(InputDevice device)
{
    State().Queue({Kind::ReleaseAll, device});
}

}  // namespace Input
}  // namespace Quorvath
