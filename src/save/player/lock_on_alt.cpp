/*
 * Runs the player's lock-on once per input update: read the lock button, switch targets, replace a
 * dead target, then place the marker. isLockingOn records the player's wish, inTarget records that
 * a target was taken, and currentTarget comes from the base targeting; LockOn compares the last
 * two to detect a lock gained or lost. A gained lock goes through SetTarget to the camera, the
 * listeners and the enemy's floating UI, and StopLockOn undoes it. The shooter variant wraps the
 * same update with a weapon check and its own strafing rule.
 */
#include "save/player/lock_on_alt.h"

#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/player/shooter_input.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "save/connector.h"
#include "save/player/holders.h"

namespace Quorvath {

REFLECT(vLockOnAlt, BASE(TargetLock),
        FIELDS(strafeWhileLockOn, aimImagePrefab, aimImageContainer, aimImageSize, hideSprite, spriteHeight,
               cameraHeightOffset, lockSpeed, checkLockTrans, lockOnInput, nexTargetInput, previousTargetInput,
               isLockingOn, onLockOnTarget, onUnLockOnTarget, _aimCanvas, _aimImage, inTarget, tpInput, ruvoAIHolds),
        OPERATIONS(aimImage, SetTarget, UpdateLockOn, LockOnInput, SwitchTargetsInput, CheckForCharacterAlive, LockOn,
                   UpdateAimImage, StopLockOn, NextTarget, PreviousTarget));
REFLECT(vLockOnShooterAlt, BASE(vLockOnAlt), FIELDS(shooterMelee));

void vLockOnAlt::OnStart()
{
    InitTargeting();
    tpInput = Owner().Get<CombatInput>();
    if (tpInput) {
        // Removing first keeps a single registration if OnStart runs again. UpdateLockOn is
        // virtual, so the member pointer reaches the shooter's override too.
        tpInput->onUpdate.Remove(this);
        tpInput->onUpdate.Add(this, &vLockOnAlt::UpdateLockOn);
        if (const Ref<Health> health = Owner().Get<Health>()) {
            health->onDead.Add(this, [this] {
                // On death the lock is dropped first, then one update runs at once so that
                // strafing and the marker follow without waiting for the next input update.
                GiveUp();
                UpdateLockOn();
            });
        }
    }
    if (!aimImageContainer)
        aimImageContainer = Owner().GetInChildren<Canvas>(Inactive::Include);
}

// Creates the marker under the canvas once and returns the same one afterwards. The result is null
// when the canvas or the prefab is missing, so callers must check it.
Ref<RectTransform> vLockOnAlt::aimImage()
{
    if (_aimImage)
        return _aimImage;
    if (!aimImageContainer)
        Log::Warning("Missing UI Canvas in the scene, please add one");
    else if (aimImagePrefab)
        _aimImage = Instantiate(aimImagePrefab->Owner(), aimImageContainer->Owner())->Get<RectTransform>();
    return _aimImage;
}

void vLockOnAlt::UpdateLockOn()
{
    if (!tpInput)
        return;
    LockOnInput();
    SwitchTargetsInput();
    CheckForCharacterAlive();
    UpdateAimImage();
}

void vLockOnAlt::LockOnInput()
{
    const Ref<FollowCamera> camera = PlayerCamera();
    if (!camera || !tpInput->controller)
        return;
    // A press during a custom action does not toggle the lock, but the branch below can still end
    // a lock whose camera target is gone.
    if (lockOnInput.WasPressed() && !tpInput->controller->isInCustomAction) {
        isLockingOn = !isLockingOn;
        LockOn(isLockingOn);
    } else if (isLockingOn && !camera->lockTarget) {
        // Also takes back a request that found nobody: the press sets isLockingOn, and if the
        // camera still has no target at the next update, the wish is cleared.
        GiveUp();
    }
    UpdateStrafing(isLockingOn && camera->lockTarget);
}

void vLockOnAlt::UpdateStrafing(bool isLocked)
{
    PlayerController& controller = *tpInput->controller;
    // Controllers set to strafe only are left alone, so ending a lock does not take their strafing
    // away.
    if (strafeWhileLockOn && controller.locomotion != Locomotion::StrafeOnly)
        controller.lockInStrafe = controller.isStrafing = isLocked;
}

void vLockOnAlt::SwitchTargetsInput()
{
    if (!PlayerCamera() || !PlayerCamera()->lockTarget)
        return;
    // If both inputs fire in the same update, the previous target wins.
    if (previousTargetInput.WasPressed())
        PreviousTarget();
    else if (nexTargetInput.WasPressed())
        NextTarget();
}

void vLockOnAlt::NextTarget()
{
    Start("ChangeTarget", ChangeTarget(1));
}

void vLockOnAlt::PreviousTarget()
{
    Start("ChangeTarget", ChangeTarget(-1));
}

// Refreshes the targeting, then acts only on a change. inTarget false with a currentTarget means a
// new lock; inTarget true without one means a lost lock; the other two combinations do nothing.
void vLockOnAlt::LockOn(bool value)
{
    UpdateTargeting(value);
    if (!inTarget && currentTarget) {
        inTarget = true;
        SetTarget();
        // SetTarget returns early without a camera, before it shows the enemy's UI, so the UI is
        // shown here in that case.
        if (!ruvoAIHolds)
            ShowEnemyUIOf(currentTarget);
    } else if (inTarget && !currentTarget) {
        inTarget = false;
        StopLockOn();
    }
}

void vLockOnAlt::GiveUp()
{
    isLockingOn = false;
    LockOn(false);
}

void vLockOnAlt::SetTarget()
{
    if (!PlayerCamera())
        return;
    // This must come first, because it fills ruvoAIHolds, which the next line searches for a
    // lock-on point.
    ShowEnemyUIOf(currentTarget);
    const bool hasPoint = checkLockTrans && ruvoAIHolds && ruvoAIHolds->lockOnTrans;
    const Ref<Object> aimed = hasPoint ? ruvoAIHolds->lockOnTrans : currentTarget;
    PlayerCamera()->Lock(aimed, cameraHeightOffset, lockSpeed);
    // Listeners receive the object the camera aims at, which may be the lock-on point rather than
    // the enemy itself.
    onLockOnTarget.Fire(aimed);
}

// When the target dies, tries to pass the lock to another one. inTarget is cleared before LockOn
// so that a fresh currentTarget counts as a new lock. If one is found, StopLockOn returns at its
// currentTarget check; if not, LockOn sees no change, and the explicit StopLockOn is what releases
// the camera.
void vLockOnAlt::CheckForCharacterAlive()
{
    if (!inTarget || IsTargetAlive())
        return;
    ResetTargeting();
    inTarget = false;
    LockOn(true);
    StopLockOn();
}

void vLockOnAlt::StopLockOn()
{
    const Ref<FollowCamera> camera = PlayerCamera();
    if (currentTarget || !camera)
        return;
    // Fired before Unlock, while the camera can still tell listeners which target is being
    // released.
    onUnLockOnTarget.Fire(camera->lockTarget);
    camera->Unlock();
    isLockingOn = inTarget = false;
    ShowEnemyUIOf({});
}

void vLockOnAlt::UpdateAimImage()
{
    // The call to aimImage creates the marker if needed, so _aimImage can be used directly below.
    if (!aimImageContainer || !aimImage())
        return;
    if (hideSprite) {
        _aimImage->size = aimImageSize;
        _aimImage->Owner().SetActive(currentTarget && IsTargetAlive());
    }
    const Ref<Camera> view = PlayerCamera() ? PlayerCamera()->camera : nullptr;
    // Without a target or a camera the offset falls back to zero.
    _aimImage->offset =
        currentTarget && view ? MarkerPoint(*currentTarget, *aimImageContainer, *view, spriteHeight) : Vec2();
}

Ref<FollowCamera> vLockOnAlt::PlayerCamera() const
{
    return tpInput ? tpInput->camera : nullptr;
}

void vLockOnAlt::ShowEnemyUIOf(Ref<Object> enemy)
{
    // The old enemy's UI is hidden before the reference is replaced; afterwards there would be no
    // way to reach it. An empty `enemy` therefore only hides.
    Forward(ruvoAIHolds, &Ruvo_AIHolders::HideEnemyUI);
    ruvoAIHolds = enemy ? enemy->Get<Ruvo_AIHolders>() : nullptr;
    Forward(ruvoAIHolds, &Ruvo_AIHolders::ShowEnemyUI);
}

void vLockOnShooterAlt::OnStart()
{
    vLockOnAlt::OnStart();
    // Needs the base OnStart to have filled tpInput.
    shooterMelee = tpInput.As<ShooterInput>();
}

// Runs the normal update when there is no arsenal, or when the arsenal allows lock-on for what is
// in hand: allowsLockOnWithGuns for a gun, allowsLockOnForMelee otherwise. Drawing a gun that does
// not allow it ends an active lock.
void vLockOnShooterAlt::UpdateLockOn()
{
    const Ref<Arsenal> arsenal = shooterMelee ? shooterMelee->GetArsenal() : nullptr;
    const bool holdsGun = arsenal && arsenal->GunInHand();
    if (!arsenal || (holdsGun ? arsenal->allowsLockOnWithGuns : arsenal->allowsLockOnForMelee)) {
        vLockOnAlt::UpdateLockOn();
    } else if (isLockingOn && holdsGun) {
        GiveUp();
        // GiveUp reaches StopLockOn only if inTarget was set; this call covers a lock that was
        // requested but never gained a target.
        StopLockOn();
        // UpdateAimImage is not run on this path, so the marker has to be hidden here.
        if (_aimImage)
            _aimImage->Owner().SetActive(false);
    }
}

// Aiming locks the player in strafe even without a target; otherwise strafing needs both
// strafeWhileLockOn and a lock.
void vLockOnShooterAlt::UpdateStrafing(bool isLocked)
{
    tpInput->controller->lockInStrafe =
        (shooterMelee && shooterMelee->IsAimingByInput()) || (strafeWhileLockOn && isLocked);
}

}  // namespace Quorvath
