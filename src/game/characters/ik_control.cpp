/*
 * On each inverse kinematics callback, the left-hand and right-hand components pass their own goal
 * and handle to one shared method, which writes weights and targets into the animator found at
 * start.
 */
#include "game/characters/ik_control.h"

#include "platform/animation/animator.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(IKControl, FIELDS(animator, ikActive, lookObj));
REFLECT(IKControlLeft, BASE(IKControl), FIELDS(leftHandObj));
REFLECT(IKControlRight, BASE(IKControl), FIELDS(rightHandObj));

void IKControl::OnStart()
{
    animator = Owner().Get<Animator>();
}

void IKControl::Reach(IkGoal goal, Ref<Object> handle)
{
    if (!animator)
        return;
    InverseKinematics& ik = animator->ik;
    HandGoal& hand = ik.Goal(goal);
    // Switching off zeroes this hand's weights and the look weight, but leaves the targets as they
    // were.
    if (!ikActive) {
        hand.positionWeight = 0;
        hand.rotationWeight = 0;
        ik.lookAtWeight = 0;
        return;
    }
    if (lookObj) {
        ik.lookAtWeight = 1;
        ik.lookAtPosition = lookObj->Position();
    }
    // Without a handle the hand's goal keeps its former weights.
    if (handle)
        hand = {
            .position = handle->Position(), .rotation = handle->Rotation(), .positionWeight = 1, .rotationWeight = 1};
}

}  // namespace Quorvath
