#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Keeps its object turned toward a target.
class FaceTarget : public Component {
public:
    Ref<Object> target;
    /// Degrees a second; 0 turns at once.
    float turnSpeed = 0;
    /// Turns about the vertical only.
    bool staysLevel = false;

    void OnLateFrame() override;
};

}  // namespace Quorvath
