/*
 * Each late frame takes off the previous turn, moves the stored turn toward the wanted one by a
 * limited step, and lays it over the head's current pose.
 */
#include "platform/kits/look/look_animator.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/descendants.h"

namespace Quorvath {

REFLECT(LookAnimator, FIELDS(objectToFollow, head, maxAngle, maxDistance, turnSpeed));

void LookAnimator::OnCreate()
{
    if (!head)
        head = FindDescendant(Owner(), "Head");
}

void LookAnimator::OnLateFrame()
{
    if (!head)
        return;
    // Without this, turns would pile up on a head that no animation poses.
    Restore();
    const Quat wanted = WantedTurn();
    if (wanted == Quat() && turn_ == Quat())
        return;
    // At 240 degrees a second and 60 frames a second this is 4 degrees a frame.
    turn_ = RotateTowards(turn_, wanted, turnSpeed * Time::Delta());

    const Quat facing = Owner().Rotation();
    unturned_ = head->LocalRotation();
    // The turn is in the figure's space; facing and its inverse carry it into world space, where
    // it is applied after the head's own rotation.
    head->SetRotation(facing * turn_ * glm::inverse(facing) * head->Rotation());
    // Read back from the head, because Restore compares for exact equality.
    turned_ = head->LocalRotation();
    isApplied_ = true;
}

void LookAnimator::OnDisable()
{
    Restore();
    turn_ = {};
}

Quat LookAnimator::WantedTurn() const
{
    if (!objectToFollow || !objectToFollow->IsActive() ||
        Distance(Owner().Position(), objectToFollow->Position()) > maxDistance)
        return {};
    const Vec3 direction = glm::inverse(Owner().Rotation()) * (objectToFollow->Position() - head->Position());
    return Angle(WorldForward, direction) <= maxAngle ? LookRotation(direction) : Quat();
}

void LookAnimator::Restore()
{
    if (std::exchange(isApplied_, false) && head && head->LocalRotation() == turned_)
        head->SetLocalRotation(unturned_);
}

}  // namespace Quorvath
