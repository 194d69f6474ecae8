#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Removes its object a while after the health on it runs out.
class DestroyOnDeath : public Component {
public:
    float delay = 5;

    void OnCreate() override;

private:
    Routine Remove();
};

}  // namespace Quorvath
