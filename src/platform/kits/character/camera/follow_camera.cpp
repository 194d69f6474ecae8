#include "platform/kits/character/camera/follow_camera.h"

#include "platform/kits/character/health/ragdoll.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/look/look_over.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

namespace {

constexpr float RestingPitch = 7;
/// Wide enough to keep the corners of the near plane out of a wall.
constexpr float Clearance = 0.28f;
/// How quickly it backs out again once a wall is gone. It moves in at once.
constexpr float RecoverySpeed = 5;
/// How quickly it rises over someone who comes between; it comes down again as it backs out.
constexpr float LiftSpeed = 12;
/// The sight down to above the knee stays clear too: most of the player stays in view, over a low wall as past people.
constexpr float ThighBelowPivot = 1.1f;
/// One who lies on the ground is looked down on, circling a point low over the middle of his body rather than one high
/// over his feet: the camera neither looks past him nor comes down onto him.
constexpr float BodyMiddle = 0.9f;
constexpr float HeightOverTheFallen = 0.6f;
constexpr float LeastPitchOverTheFallen = 35;
constexpr float TurnRatePerSmoothing = 2.5f;
constexpr float FastestLockRate = 20;
/// A target that is farther from one frame to the next has been carried off by the game.
constexpr float TeleportDistance = 10;

/// The share of the way that a steady approach covers in this frame.
float Approach(float rate)
{
    return rate > 0 ? 1 - std::exp(-rate * Time::Delta()) : 1;
}

}  // namespace

REFLECT(CameraState,
        FIELDS(name, distance, height, side, fieldOfView, minPitch, maxPitch, xMouseSensitivity, yMouseSensitivity));
REFLECT(CameraStateList, FIELDS(states));
REFLECT(FollowCamera, PRIORITY(-50),
        FIELDS(target, camera, stateList, rotationSmoothing, blendSpeed, obstacles, people, lockTarget, stateName_),
        OPERATIONS(Turn, ChangeState, Lock, Unlock, Reinitialise));

CameraStateList::CameraStateList()
    : states{{.side = 0.5f},
             {.name = std::string(FollowCamera::AimingState),
              .distance = 2,
              .side = 0.65f,
              .fieldOfView = 45,
              .minPitch = -55,
              .xMouseSensitivity = 1.2f,
              .yMouseSensitivity = 1.2f},
             {.name = "DeathCameraState", .distance = 6, .height = 0.5f, .minPitch = 55}}
{}

void FollowCamera::OnCreate()
{
    if (!camera)
        camera = Owner().GetInChildren<Camera>(Inactive::Include);
    if (!stateList)
        stateList = MakeAsset<CameraStateList>();
    blended_ = State();
}

void FollowCamera::OnEnable()
{
    // The game may have parked the camera's own object elsewhere.
    if (camera && &camera->Owner() != &Owner() && camera->Owner().IsWithin(Owner()))
        camera->Owner().SetLocalPose({});
}

const CameraState& FollowCamera::State() const
{
    static const CameraState plain;
    if (!stateList || stateList->states.empty())
        return plain;
    for (const CameraState& state : stateList->states)
        if (state.name == stateName_)
            return state;
    return stateList->states.front();
}

void FollowCamera::ChangeState(std::string_view name, bool blend)
{
    const auto isNamed = [&](const CameraState& state) { return state.name == name; };
    if (!stateList || std::none_of(stateList->states.begin(), stateList->states.end(), isNamed))
        return;
    stateName_ = name;
    if (!blend)
        Blend(1);
}

void FollowCamera::Turn(float x, float y)
{
    if (lockTarget || !IsRunning())
        return;
    const CameraState& state = State();
    yaw_ = Repeat(yaw_ + x * state.xMouseSensitivity, 360);
    pitch_ -= y * state.yMouseSensitivity;
}

void FollowCamera::Lock(Ref<Object> newTarget, float heightOffset, float speed)
{
    lockTarget = newTarget;
    lockHeight_ = heightOffset;
    lockSpeed_ = speed;
}

void FollowCamera::Reinitialise()
{
    if (const Ref<PlayerController> player = Find<PlayerController>(); player && !target)
        target = player->Owner();
    isFollowing_ = static_cast<bool>(target);
    if (!isFollowing_)
        return;
    yaw_ = Yaw(target->Forward());
    pitch_ = RestingPitch;
    rotation_ = Euler(pitch_, yaw_, 0);
    Blend(1);
    Place(1);
}

void FollowCamera::OnLateFrame()
{
    // A player who comes back, revived or shown again, is taken up as one carried off by the game is.
    const bool isBack = IsAlive(target) && !wasTargetAlive_;
    wasTargetAlive_ = IsAlive(target);
    if (!target || !isFollowing_ || isBack || Distance(target->Position(), followedPoint_) > TeleportDistance) {
        Reinitialise();
        return;
    }
    Blend(Approach(blendSpeed));
    if (lockTarget)
        SwingToLock();
    pitch_ = std::min(std::max(pitch_, blended_.minPitch), blended_.maxPitch);
    rotation_ = Slerp(rotation_, Euler(pitch_, yaw_, 0), Approach(rotationSmoothing * TurnRatePerSmoothing));
    Place(Approach(RecoverySpeed));
}

void FollowCamera::Blend(float share)
{
    const CameraState& state = State();
    for (const auto value : {&CameraState::distance, &CameraState::height, &CameraState::side,
                             &CameraState::fieldOfView, &CameraState::minPitch, &CameraState::maxPitch})
        blended_.*value = Lerp(blended_.*value, state.*value, share);
}

void FollowCamera::SwingToLock()
{
    const Vec3 sight = AimPointOf(*lockTarget) + WorldUp * lockHeight_ - AimPointOf(*target);
    const float share = Approach(Lerp(1, FastestLockRate, lockSpeed_));
    const float pitch = RestingPitch - Degrees(std::atan2(sight.y, Length(Flat(sight))));
    yaw_ += DeltaAngle(yaw_, Yaw(sight)) * share;
    pitch_ = Lerp(pitch_, pitch, share);
}

void FollowCamera::Place(float recovery)
{
    followedPoint_ = target->Position();
    // How far the figure has fallen over: none upright, all lying.
    Vec3 lean(0, 0, 0);
    if (const Ref<Ragdoll> ragdoll = target->Get<Ragdoll>(); ragdoll && ragdoll->figure)
        lean = Flat(ragdoll->figure->Up());
    const float fallen = Length(lean);
    const Vec3 pivot =
        followedPoint_ + lean * BodyMiddle + WorldUp * Lerp(blended_.height, HeightOverTheFallen, fallen);
    const Vec3 localArm(blended_.side, 0, -blended_.distance);
    // The aim follows the view, so an aiming camera does not rise: it comes in close over the shoulder instead.
    const bool isAiming = stateName_ == AimingState;
    const LookOver over{.people = people,
                        .walls = obstacles,
                        .maxLift = isAiming ? 0 : std::max(0.0f, blended_.maxPitch - pitch_),
                        .clearance = Clearance,
                        .lowPoint = WorldUp * -ThighBelowPivot,
                        .ignored = target.Get()};
    const float overTheFallen = fallen * std::max(0.0f, LeastPitchOverTheFallen - pitch_);
    const float wantedLift =
        std::max(over.LeastLift(pivot, rotation_, localArm), std::min(overTheFallen, over.maxLift));
    lift_ = Lerp(lift_, wantedLift, wantedLift > lift_ ? std::max(recovery, Approach(LiftSpeed)) : recovery);

    const Quat view = rotation_ * Euler(lift_, 0, 0);
    const Vec3 arm = view * localArm;
    auto wall = Physics::SphereCast(pivot, Clearance, arm, Length(arm), {obstacles, Triggers::Ignore, target.Get()});
    if (isAiming) {
        if (const auto person = over.PersonInTheWay(pivot, arm, Clearance);
            person && (!wall || person->distance < wall->distance))
            wall = person;
    }
    const float room = wall ? wall->distance / Length(arm) : 1;
    reach_ = std::min(room, Lerp(reach_, room, recovery));

    // Rebuilt from the view's direction alone, since the shortest way between two turns rolls the horizon.
    Owner().SetPositionAndRotation(pivot + arm * reach_, LookRotation(view * WorldForward));
    if (camera)
        camera->fieldOfView = blended_.fieldOfView;
}

}  // namespace Quorvath
