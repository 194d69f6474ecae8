/*
 * Moves the player's figure once a frame as it was last steered. Steer only stores a direction;
 * OnFrame makes speed, a turn and a move of the body from it, picks the gait, feeds the animator
 * and then clears it. Without a new call to Steer the figure therefore slows to a halt. Jump and
 * Move share the vertical speed, and Move counts the metres fallen, from which Land works out the
 * damage.
 */
#include "platform/kits/character/player/player_controller.h"

#include "platform/animation/animator.h"
#include "platform/physics/character_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr std::string_view AimingParameter = "isAiming";
constexpr std::string_view ArmedParameter = "isArmed";
constexpr std::string_view GroundedParameter = "IsGrounded";
/// How hard it is steered, from 0 to 1, and which way, seen from the figure: x to its right and z ahead.
constexpr std::string_view InputMagnitudeParameter = "InputMagnitude";
constexpr std::string_view InputHorizontalParameter = "InputHorizontal";
constexpr std::string_view InputVerticalParameter = "InputVertical";
/// Metres a second, upward.
constexpr std::string_view VerticalVelocityParameter = "VerticalVelocity";
constexpr float TerminalSpeed = 55;
/// The share of its acceleration that it has in the air.
constexpr float AirControl = 0.3f;
/// A shorter drop, as off a kerb, does not look like a fall.
constexpr float VisibleFall = 0.6f;
/// Steering that is gentler than this is a walk.
constexpr float RunningSteer = 0.6f;

}  // namespace

REFLECT_ENUM(Locomotion, Free, StrafeOnly);
REFLECT(PlayerController, BASE(Character),
        FIELDS(locomotion, runSpeed, sprintSpeed, strafeSpeed, acceleration, turnSpeed, jumpHeight, gravity,
               safeFallHeight, fallDamagePerMetre, blockFallDamage, isStrafing, lockInStrafe, isInCustomAction,
               isAiming, isArmed, isGrounded, onJump, onLand),
        OPERATIONS(Jump, Velocity, Reinitialise, ResetRagdollKeepingSpeed));

void PlayerController::OnCreate()
{
    Character::OnCreate();
    body_ = Owner().Get<CharacterBody>();
}

void PlayerController::OnEnable()
{
    Reinitialise();
    Character::OnEnable();
}

void PlayerController::OnDisable()
{
    // Carried by something else now, as by a car: it no longer stands on its own feet.
    isGrounded = false;
    // Cleared before the parameters are shown, so that the animator is left with no steering and
    // no vertical speed.
    velocity_ = direction_ = {};
    ShowParameters();
}

void PlayerController::Reinitialise()
{
    ResetRagdollKeepingSpeed();
    velocity_ = direction_ = {};
    // Taken as true until Move tests the ground, so that contact in the first move is not treated
    // as a landing: Land returns early if this was already set.
    isGrounded = true;
    hasJumped_ = false;
}

void PlayerController::ResetRagdollKeepingSpeed()
{
    ResetRagdoll();
    fallen_ = 0;
}

void PlayerController::Revive()
{
    Character::Revive();
    Reinitialise();
}

void PlayerController::Steer(Vec3 direction, bool sprint, Vec3 facing)
{
    // Only a direction longer than 1 is shortened, so a half-pushed stick still means half speed:
    // (1, 0, 1) becomes about (0.71, 0, 0.71), while (0.3, 0, 0) stays.
    direction_ = Flat(direction) / std::max(Length(Flat(direction)), 1.0f);
    isSprinting_ = sprint;
    facing_ = Flat(facing);
}

void PlayerController::Jump()
{
    if (!isGrounded || !IsFreeToMove() || !body_)
        return;
    // The speed that gravity uses up over the jump's height: 2 * 20 * 1.2 is 48, whose root is
    // about 6.9 metres a second. The lower bound keeps a negative number out of the root.
    velocity_.y = std::sqrt(std::max(2 * gravity * jumpHeight, 0.0f));
    // Cleared at once, so that a second call before the next move is refused.
    isGrounded = false;
    hasJumped_ = true;
    onJump.Fire();
}

void PlayerController::OnFrame()
{
    if (Time::Delta() == 0)
        return;
    // Only the steering is dropped. The figure still brakes, and gravity still acts on it.
    if (!IsFreeToMove())
        direction_ = facing_ = {};
    isStrafing = lockInStrafe || isAiming || locomotion == Locomotion::StrafeOnly;
    isSprinting_ = isSprinting_ && !isAiming;

    // The order matters: the gait and the parameters need the ground contact that Move finds and
    // the steering of this frame, which is cleared last.
    Accelerate();
    Turn();
    Move();
    ShowGait(Gait());
    ShowParameters();
    direction_ = facing_ = {};
}

void PlayerController::ShowParameters()
{
    if (!animator)
        return;
    // Undoes the figure's own rotation: facing along world x and steered the same way, it gets x 0
    // and z 1.
    const Vec3 steered = glm::conjugate(Owner().Rotation()) * direction_;
    animator->SetFloat(InputMagnitudeParameter, Length(direction_));
    animator->SetFloat(InputHorizontalParameter, steered.x);
    animator->SetFloat(InputVerticalParameter, steered.z);
    animator->SetFloat(VerticalVelocityParameter, velocity_.y);
    animator->SetBool(GroundedParameter, isGrounded);
    animator->SetBool(AimingParameter, isAiming);
    animator->SetBool(ArmedParameter, isArmed);
}

void PlayerController::Accelerate()
{
    const float speed = isSprinting_ ? sprintSpeed : isStrafing ? strafeSpeed : runSpeed;
    // At 40, a run of 4.5 is reached in about 0.11 seconds on the ground, and in 0.375 in the air.
    const float gain = acceleration * (isGrounded ? 1 : AirControl) * Time::Delta();
    // Only the flat part chases the steered speed; the vertical part is put back untouched for
    // Move.
    velocity_ = MoveTowards(Flat(velocity_), direction_ * speed, gain) + WorldUp * velocity_.y;
}

void PlayerController::Turn()
{
    // A sprint turns it the way it runs even while strafing is locked.
    const Vec3 heading = isStrafing && !isSprinting_ ? facing_ : direction_;
    // With nowhere to look, it keeps its rotation.
    if (heading != Vec3())
        Owner().SetRotation(RotateTowards(Owner().Rotation(), LookRotation(heading), turnSpeed * Time::Delta()));
}

void PlayerController::Move()
{
    const Vec3 start = Owner().Position();
    // Without a body there is no gravity and no ground test, and Jump refuses as well.
    if (!body_) {
        if (velocity_ != Vec3())
            Owner().SetPosition(start + velocity_ * Time::Delta());
        return;
    }
    if (!body_->IsRunning())
        return;

    // The mean of the two speeds makes a jump equally high at any frame rate.
    const float climb = velocity_.y;
    // Rising at 6 under a gravity of 20, after 0.1 seconds it rises at 4, and it moves at the mean
    // of 5, by 0.5 metres.
    velocity_.y = std::max(climb - gravity * Time::Delta(), -TerminalSpeed);
    body_->Move(Vec3(velocity_.x, (climb + velocity_.y) / 2, velocity_.z) * Time::Delta());
    // Otherwise it would hang under the ceiling until gravity had used up the climb.
    if (body_->HitCeiling())
        velocity_.y = std::min(velocity_.y, 0.0f);

    // Measured from where the body really went, so ground that stops it adds nothing. A rise does
    // not reduce the sum.
    fallen_ += std::max(start.y - Owner().Position().y, 0.0f);
    // The body may still touch the ground as a jump begins; without the test of the speed, Land
    // would cancel the jump.
    if (body_->IsGrounded() && velocity_.y <= 0)
        Land();
    else
        isGrounded = false;
}

void PlayerController::Land()
{
    // Emptied on each grounded frame, so that a walk downhill never adds up to a fall. A drop of 8
    // metres leaves 3 beyond the safe 5, which costs 30.
    const float beyondSafe = std::exchange(fallen_, 0.0f) - safeFallHeight;
    velocity_.y = 0;
    hasJumped_ = false;
    // Only the frame of touching down goes on from here.
    if (std::exchange(isGrounded, true))
        return;
    onLand.Fire();
    if (beyondSafe > 0 && !blockFallDamage)
        Hurt(beyondSafe * fallDamagePerMetre);
}

Motion PlayerController::Gait() const
{
    // The first match wins. A jump turns into a fall once it has dropped more than 0.6 metres, and
    // Land has already reset both values when the figure stands.
    if (fallen_ > VisibleFall)
        return Motion::Fall;
    if (hasJumped_)
        return Motion::Jump;
    if (direction_ == Vec3())
        return isAiming ? Motion::Aim : Motion::Idle;
    if (isSprinting_)
        return Motion::Sprint;
    // Strafing without a sprint is a walk at any push; otherwise 0.5 walks and 0.6 runs.
    return isStrafing || Length(direction_) < RunningSteer ? Motion::Walk : Motion::Run;
}

}  // namespace Quorvath
