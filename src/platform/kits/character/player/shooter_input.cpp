/*
 * Adds guns to the combat controls. In each frame Fight raises or lowers the gun, reloads it and
 * fires at the point that AimPoint finds. With no gun in hand, or while fighting is barred, it
 * lowers the aim and passes the frame on to the base class. SetAiming keeps the controller, the
 * arsenal and the camera in step with the aiming state.
 */
#include "platform/kits/character/player/shooter_input.h"

#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

/// Seconds for which the gun stays up after a shot from the hip.
constexpr double RaisedTime = 0.6;

}  // namespace

REFLECT(ShooterInput, BASE(CombatInput), FIELDS(aimInput, reloadInput),
        OPERATIONS(GetArsenal, IsAiming, IsAimingByInput));

void ShooterInput::OnDisable()
{
    // Once disabled, no later frame would lower the gun.
    SetAiming(false, false);
}

void ShooterInput::Fight(bool isAllowed)
{
    const Ref<Gun> gun = arsenal_ ? arsenal_->GunInHand() : nullptr;
    // Set before the early return, so that it also holds while fighting is barred.
    if (controller)
        controller->isArmed = static_cast<bool>(gun);
    if (!gun || !isAllowed) {
        SetAiming(false, false);
        CombatInput::Fight(isAllowed);
        return;
    }

    // Held on an empty gun, the trigger is pulled once, not in every frame.
    const bool isFiring = attackInput.WasPressed() || (gun->isAutomatic && attackInput.IsHeld() && !gun->IsEmpty());
    // A shot at second 10 keeps the gun up until 10.6, so a shot always passes the aiming test
    // below.
    if (isFiring)
        raisedUntil_ = Time::Now() + RaisedTime;
    // The timer raises the gun, but only the held button counts as input and moves the camera.
    SetAiming(aimInput.IsHeld() || Time::Now() < raisedUntil_, aimInput.IsHeld());
    if (reloadInput.WasPressed())
        gun->Reload();
    if (!isAiming_)
        return;

    const Vec3 point = AimPoint(gun->range);
    // The arsenal needs no test here, since the gun came from it.
    arsenal_->AimAt(point);
    if (isFiring)
        gun->ShootAt(point);
}

void ShooterInput::SetAiming(bool aiming, bool byInput)
{
    if (isAiming_ && !aiming && arsenal_)
        arsenal_->ResetAim();
    isAiming_ = aiming;
    if (controller)
        controller->isAiming = aiming;
    // Runs in every frame, so the camera is told only of a change. The new value must be stored
    // first, because OwnCameraState reads it.
    if (std::exchange(isAimingByInput_, byInput) != byInput)
        ShowCameraState(true);
}

std::string_view ShooterInput::OwnCameraState() const
{
    return isAimingByInput_ ? FollowCamera::AimingState : FollowCamera::DefaultState;
}

Vec3 ShooterInput::AimPoint(float range) const
{
    const Vec3 chest = AimPointOf(Owner());
    if (!camera)
        return chest + Owner().Forward() * range;
    if (camera->lockTarget) {
        const Ref<Health> marked = camera->lockTarget->GetInParents<Health>();
        return AimPointOf(marked ? marked->Owner() : *camera->lockTarget);
    }

    // What lies between the camera and the player is not under the crosshair in any useful sense.
    const Vec3 eye = camera->Owner().Position();
    const Vec3 sight = camera->Owner().Forward();
    // Starts the ray level with the chest: with the chest 4 metres ahead along the sight, it
    // begins 4 metres out, and the range counts from there.
    const Vec3 start = eye + sight * glm::dot(chest - eye, sight);
    // Needs a gun in hand, as Fight ensures.
    const auto hit =
        Physics::Raycast(start, sight, range, {arsenal_->GunInHand()->hitLayers, Triggers::Ignore, &Owner()});
    return hit ? hit->point : start + sight * range;
}

}  // namespace Quorvath
