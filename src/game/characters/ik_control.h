#pragma once

#include "platform/animation/inverse_kinematics.h"
#include "platform/scene/component.h"

namespace Quorvath {

class Animator;

/// Turns a figure's head toward one object, and puts a hand on another.
class IKControl : public Component {
public:
    Ref<Animator> animator;
    bool ikActive = false;
    Ref<Object> lookObj;

    void OnStart() override;

protected:
    void Reach(IkGoal goal, Ref<Object> handle);
};

/// Inverse kinematics for the left hand.
class IKControlLeft : public IKControl {
public:
    Ref<Object> leftHandObj;

    void OnInverseKinematics(int /*layer*/) override { Reach(IkGoal::LeftHand, leftHandObj); }
};

/// Inverse kinematics for the right hand.
class IKControlRight : public IKControl {
public:
    Ref<Object> rightHandObj;

    void OnInverseKinematics(int /*layer*/) override { Reach(IkGoal::RightHand, rightHandObj); }
};

}  // namespace Quorvath
