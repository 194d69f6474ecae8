#include "platform/kits/character/player/combat_input.h"

#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/melee_weapon.h"
#include "platform/reflect/reflect.h"
#include "platform/render/screen.h"
#include "platform/ui/event_system.h"

namespace Quorvath {

namespace {

/// The look input, per second, of a stick that is pushed all the way.
constexpr float StickLookRate = 80;

/// A click on a button of the HUD is not meant as a blow.
bool IsClickingInterface()
{
    return Input::Device() == InputDevice::Keyboard && !Cursor::Get().locked && EventSystem::IsPointerOverControl();
}

}  // namespace

// Before the controller, so that it moves in the frame in which it is steered.
REFLECT(CombatInput, PRIORITY(-35),
        FIELDS(horizontalInput, verticalInput, lookXInput, lookYInput, sprintInput, jumpInput, attackInput,
               strongAttackInput, controller, camera, captureCursorOnStart, isMovementLocked, isMeleeLocked,
               isCameraLocked, onUpdate),
        OPERATIONS(LockMovement, LockMelee, LockCamera, LockAll, IsFree, ShowCursor, ReleaseCursor, ChangeCameraState,
                   ResetCameraState));

void CombatInput::OnCreate()
{
    controller = Owner().Get<PlayerController>();
    arsenal_ = Owner().Get<Arsenal>();
    if (!camera)
        camera = Find<FollowCamera>(Inactive::Include);
}

void CombatInput::OnStart()
{
    // In a scene that code puts together, the other parts may have come later.
    OnCreate();
    if (captureCursorOnStart) {
        ShowCursor(false);
        ReleaseCursor(false);
    }
}

void CombatInput::OnDestroy()
{
    if (captureCursorOnStart) {
        ShowCursor(true);
        ReleaseCursor(true);
    }
}

void CombatInput::LockAll(bool locked)
{
    isMovementLocked = isMeleeLocked = isCameraLocked = locked;
}

bool CombatInput::IsFree() const
{
    return !isMeleeLocked && Time::Scale() > 0 &&
           (!controller || (controller->CanAct() && !controller->isInCustomAction));
}

void CombatInput::ShowCursor(bool visible)
{
    Cursor::Get().visible = visible;
}

void CombatInput::ReleaseCursor(bool released)
{
    Cursor::Get().locked = !released;
}

void CombatInput::ChangeCameraState(const std::string& name, bool blend)
{
    cameraState_ = name;
    ShowCameraState(blend);
}

void CombatInput::ResetCameraState()
{
    ChangeCameraState("", true);
}

std::string_view CombatInput::OwnCameraState() const
{
    return FollowCamera::DefaultState;
}

void CombatInput::ShowCameraState(bool blend)
{
    if (camera)
        camera->ChangeState(cameraState_.empty() ? OwnCameraState() : cameraState_, blend);
}

void CombatInput::OnFrame()
{
    const bool isPaused = Time::Delta() == 0;
    if (camera && !isCameraLocked && !isPaused)
        Look();
    if (controller && !isMovementLocked && !isPaused)
        Walk();
    // The press that closes a menu must not also strike.
    const bool isFree = IsFree();
    Fight(std::exchange(wasFree_, isFree) && isFree && !IsClickingInterface());
    onUpdate.Fire();
}

void CombatInput::Look()
{
    const float scale = Input::Device() == InputDevice::Joystick ? StickLookRate * Time::RealDelta() : 1;
    camera->Turn(lookXInput.Axis() * scale, lookYInput.Axis() * scale);
}

void CombatInput::Walk()
{
    const Quat heading = camera ? Euler(0, Yaw(camera->Owner().Forward()), 0) : Quat();
    const Vec3 direction = heading * Vec3(horizontalInput.Axis(), 0, verticalInput.Axis());

    // A thumb cannot stay on the button, so off the keyboard a sprint lasts until the player stops.
    const bool staysLatched = isSprintLatched_ && Input::Device() != InputDevice::Keyboard;
    isSprintLatched_ = direction != Vec3() && (sprintInput.IsHeld() || staysLatched);

    const bool isLockedOn = camera && camera->lockTarget;
    const Vec3 facing = isLockedOn ? camera->lockTarget->Position() - Owner().Position() : heading * WorldForward;
    controller->Steer(direction, isSprintLatched_, facing);
    if (jumpInput.WasPressed())
        controller->Jump();
}

void CombatInput::Fight(bool isAllowed)
{
    const bool strong = strongAttackInput.WasPressed();
    if (!isAllowed || !(strong || attackInput.WasPressed()))
        return;
    if (const Ref<MeleeWeapon> weapon = arsenal_ ? arsenal_->MeleeInHand() : Owner().Get<MeleeWeapon>())
        weapon->Strike(strong);
}

}  // namespace Quorvath
