#pragma once

#include <string>

#include "platform/input/input.h"

namespace Quorvath {

/// One control, named for each kind of device: `GenericInput jump{"Space", "X", "X"}`. The input type in use is
/// `Input::Device()`, and its change event is `Input::DeviceChanged()`.
struct GenericInput {
    std::string keyboard;
    std::string joystick;
    std::string mobile;
    /// The joystick's name is an axis, which counts as a button when it is pushed over half way.
    bool joystickAxis = false;
    bool joystickAxisInvert = false;
    /// Off, it reads as untouched.
    bool useInput = true;

    /// The name for the device in use.
    const std::string& Name() const;

    bool IsHeld() const;
    bool WasPressed() const;
    bool WasReleased() const;
    float Axis() const;
};

}  // namespace Quorvath
