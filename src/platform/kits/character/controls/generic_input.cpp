/*
 * Reads one control through whichever device is in use, looking up its name again at each call, so
 * a change of device takes effect at once.
 */
#include "platform/kits/character/controls/generic_input.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

/// False while an axis that serves as a button is pushed the other way.
bool IsPushedItsWay(const GenericInput& input)
{
    // Axis has already applied the inversion, so an inverted stick at -0.8 reads 0.8 and passes.
    return !input.joystickAxis || Input::Device() != InputDevice::Joystick || input.Axis() > 0;
}

}  // namespace

REFLECT(GenericInput, FIELDS(keyboard, joystick, mobile, joystickAxis, joystickAxisInvert, useInput));

const std::string& GenericInput::Name() const
{
    const InputDevice device = Input::Device();
    return device == InputDevice::Keyboard ? keyboard : device == InputDevice::Joystick ? joystick : mobile;
}

bool GenericInput::IsHeld() const
{
    return useInput && Input::Held(Name(), Input::Device()) && IsPushedItsWay(*this);
}

bool GenericInput::WasPressed() const
{
    return useInput && Input::Pressed(Name(), Input::Device()) && IsPushedItsWay(*this);
}

bool GenericInput::WasReleased() const
{
    // The direction is not tested, because an axis that has been let go may already rest at zero
    // and would fail.
    return useInput && Input::Released(Name(), Input::Device());
}

float GenericInput::Axis() const
{
    const float value = useInput ? Input::Axis(Name(), Input::Device()) : 0;
    return joystickAxisInvert && Input::Device() == InputDevice::Joystick ? -value : value;
}

}  // namespace Quorvath
