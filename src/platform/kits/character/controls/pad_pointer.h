#pragma once

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Lets a pad's stick move the pointer while this is running.
class PadPointer : public Component {
public:
    /// Each unit is a tenth of the screen's height a second.
    float mouseSpeed = 8;
    GenericInput horizontal{"", "RightAnalogHorizontal", ""};
    GenericInput vertical{"", "RightAnalogVertical", ""};
    GenericInput click{"", "RightStickClick", ""};
    /// A picture that follows the pointer while a pad is in use.
    Ref<Object> marker;

    void OnFrame() override;
};

}  // namespace Quorvath
