#pragma once

#include "platform/kits/character/health/character.h"

namespace Quorvath {

class CharacterBody;

enum class Locomotion { Free, StrafeOnly };

/// The player on foot: walks, sprints, jumps and falls as it is steered.
class PlayerController : public Character {
public:
    Locomotion locomotion = Locomotion::Free;
    float runSpeed = 4.5f;
    float sprintSpeed = 7.5f;
    float strafeSpeed = 3;
    float acceleration = 40;
    /// Degrees a second.
    float turnSpeed = 720;
    float jumpHeight = 1.2f;
    float gravity = 20;
    /// Each metre fallen beyond this height costs `fallDamagePerMetre`.
    float safeFallHeight = 5;
    float fallDamagePerMetre = 10;
    bool blockFallDamage = false;

    /// Faces the way that the camera looks, whichever way it moves.
    bool isStrafing = false;
    /// Keeps it strafing when it is not aiming.
    bool lockInStrafe = false;
    /// Busy with an action trigger's action.
    bool isInCustomAction = false;
    bool isAiming = false;
    /// Has a gun in the hand, aimed or not.
    bool isArmed = false;
    bool isGrounded = true;

    Callbacks<> onJump;
    Callbacks<> onLand;

    /// Holds for one frame. `direction` is in the world and at most 1 long; `facing` is where to look while strafing.
    void Steer(Vec3 direction, bool sprint, Vec3 facing);
    void Jump();
    Vec3 Velocity() const { return velocity_; }

    /// Starts afresh where the object now stands: upright, at rest and with no fall under way.
    void Reinitialise();
    /// Stands up and forgets the height fallen so far, but keeps its speed.
    void ResetRagdollKeepingSpeed();

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    void Revive() override;
    bool IsFreeToMove() const { return CanAct() && !isInCustomAction; }
    void Accelerate();
    void Turn();
    void Move();
    void Land();
    Motion Gait() const;
    /// The animator's parameters follow what it does.
    void ShowParameters();

    Ref<CharacterBody> body_;
    Vec3 direction_;
    Vec3 facing_;
    Vec3 velocity_;
    bool isSprinting_ = false;
    bool hasJumped_ = false;
    /// Metres dropped since it last stood or rose. Counting them keeps a move by the game from passing for a fall.
    float fallen_ = 0;
};

}  // namespace Quorvath
