#pragma once

#include "platform/kits/character/camera/target_lock.h"
#include "platform/kits/character/controls/generic_input.h"

namespace Quorvath {

class CombatInput;
class FollowCamera;
class RectTransform;
class Ruvo_AIHolders;
class ShooterInput;

/// Locks the camera onto an enemy, marks it on screen and shows its floating UI.
class vLockOnAlt : public TargetLock {
public:
    bool strafeWhileLockOn = true;
    Ref<RectTransform> aimImagePrefab;
    Ref<Canvas> aimImageContainer;
    Vec2 aimImageSize{30, 30};
    /// Shows the marker only while a living target is locked.
    bool hideSprite = true;
    float spriteHeight = 0.25f;
    float cameraHeightOffset = 0;
    float lockSpeed = 0.5f;
    /// Aims at the enemy's lock-on point, where it has one.
    bool checkLockTrans = false;
    GenericInput lockOnInput{"Tab", "RightStickClick", "RightStickClick"};
    GenericInput nexTargetInput{"X", "RightAnalogHorizontal", "X", true, false};
    GenericInput previousTargetInput{"Z", "RightAnalogHorizontal", "Z", true, true};
    /// The player has asked for the lock.
    bool isLockingOn = false;
    Callbacks<Ref<Object>> onLockOnTarget;
    Callbacks<Ref<Object>> onUnLockOnTarget;
    Ref<Canvas> _aimCanvas;
    Ref<RectTransform> _aimImage;
    /// A target is locked.
    bool inTarget = false;
    Ref<CombatInput> tpInput;
    Ref<Ruvo_AIHolders> ruvoAIHolds;

    void OnStart() override;

    /// The marker, made on first use.
    Ref<RectTransform> aimImage();

    void SetTarget() override;
    virtual void UpdateLockOn();
    virtual void LockOnInput();
    virtual void SwitchTargetsInput();
    virtual void CheckForCharacterAlive();
    virtual void LockOn(bool value);
    virtual void UpdateAimImage();
    virtual void StopLockOn();
    virtual void NextTarget();
    virtual void PreviousTarget();

protected:
    virtual void UpdateStrafing(bool isLocked);
    void GiveUp();

private:
    Ref<FollowCamera> PlayerCamera() const;
    /// Moves the floating UI to that enemy, or to nobody.
    void ShowEnemyUIOf(Ref<Object> enemy);
};

/// The lock-on of a player who also carries guns: the arsenal says with which weapons it works.
class vLockOnShooterAlt : public vLockOnAlt {
public:
    Ref<ShooterInput> shooterMelee;

    void OnStart() override;
    void UpdateLockOn() override;

private:
    void UpdateStrafing(bool isLocked) override;
};

}  // namespace Quorvath
