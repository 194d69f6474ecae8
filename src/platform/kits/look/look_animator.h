#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Turns a figure's head toward an object, on top of whatever animates it.
class LookAnimator : public Component {
public:
    Ref<Object> objectToFollow;
    /// Left empty, it is the object named "Head" below this one.
    Ref<Object> head;
    /// From the way that the figure faces. Beyond either limit the head turns back.
    float maxAngle = 80;
    float maxDistance = 12;
    /// Degrees a second.
    float turnSpeed = 240;

    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    Quat WantedTurn() const;
    /// Takes the last frame's turn off the head, unless an animation has posed it since.
    void Restore();

    /// In the figure's own space.
    Quat turn_;
    bool isApplied_ = false;
    Quat unturned_;
    Quat turned_;
};

}  // namespace Quorvath
