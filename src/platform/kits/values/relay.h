#pragma once

#include "platform/scene/callbacks.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// A callback list that other bindings fire, so that content says a sequence of steps once.
class Relay : public Component {
public:
    Callbacks<> steps;

    /// Does nothing while the component is disabled, but works on an inactive object.
    void Fire();
    /// Only the latest request takes effect. With 0 it fires in the next frame.
    void FireAfter(float seconds);
    /// Drops a request that is still waiting.
    void Cancel();
};

}  // namespace Quorvath
