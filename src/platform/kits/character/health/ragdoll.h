#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Lets a character's figure fall over: for good at death, for a moment after a heavy blow.
class Ragdoll : public Component {
public:
    /// The visible body, with its origin at the feet. The first child when left empty.
    Ref<Object> figure;
    float fallTime = 0.45f;
    /// Seconds that the living stay down.
    float downTime = 1.5f;

    bool IsDown() const { return isDown_; }
    /// Falls and stays down.
    void Collapse();
    /// Falls and gets up again.
    void KnockDown();
    /// Stands upright at once.
    void Restore();

    void OnCreate() override;
    void OnDisable() override;

private:
    Routine Topple(bool getsUp);
    Routine Tilt(float to);
    void SetTilt(float tilt);

    Pose upright_;
    float tilt_ = 0;
    bool isDown_ = false;
};

}  // namespace Quorvath
