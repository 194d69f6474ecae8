#pragma once

#include <string>

#include "platform/input/input.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Names the inputs that steer the focus. While the scene has no module, or the current device lacks one of its names,
/// the names that stand here by default apply.
class InputModule : public Component {
public:
    std::string horizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string submitButton = "Submit";
    std::string cancelButton = "Cancel";

    /// The module whose names apply to a device.
    static const InputModule& InForce(InputDevice device);
    static void OnLaunch();
};

}  // namespace Quorvath
