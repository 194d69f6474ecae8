#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// The scene's wind.
class WindZone : public Component {
public:
    /// The main strength.
    float windMain = 1;
};

}  // namespace Quorvath
