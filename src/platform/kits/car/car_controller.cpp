/*
 * Keeps the latest throttle, steering and handbrake and turns them into drive, brake, grip and
 * steering angle for the wheels at each physics step. A step parks a wreck first and then measures
 * the speed, because the pedals, the steering, the righting of an overturned car and the engine
 * sound all read it. Deep water only sets a flag in the trigger callback, and the steps act on it
 * until the component is enabled again.
 */
#include "platform/kits/car/car_controller.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/car/car_kit.h"
#include "platform/kits/character/health/health.h"
#include "platform/physics/collider.h"
#include "platform/physics/wheels.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr float WalkingPace = 3;

float WithinOne(float value)
{
    // One of the two terms is always zero, so the sign survives the clamp: 0.4 gives 0.4 - 0, and
    // -2 gives 0 - 1 = -1.
    return Clamp01(value) - Clamp01(-value);
}

}  // namespace

REFLECT(CarController,
        FIELDS(topSpeed, reverseSpeed, acceleration, braking, maxSteerAngle, cornering, wadingDepth, engineSound,
               speed),
        OPERATIONS(Drive, Park, ForwardSpeed, IsWrecked));

void CarController::Drive(float throttle, float steering, bool handbrake)
{
    if (IsWrecked())
        return;
    isDriven_ = true;
    throttle_ = WithinOne(throttle);
    steering_ = WithinOne(steering);
    isHandbrakeOn_ = handbrake;
}

void CarController::Park()
{
    isDriven_ = isHandbrakeOn_ = false;
    throttle_ = steering_ = 0;
}

float CarController::ForwardSpeed() const
{
    return glm::dot(body_->Velocity(), Owner().Forward()) * CarKit::KmhPerMetreASecond;
}

bool CarController::IsWrecked() const
{
    return isDrowned_ || (health_ && health_->IsDead());
}

void CarController::OnCreate()
{
    health_ = Owner().Get<Health>();
    wheels_ = Owner().Get<Wheels>();
    body_ = Owner().Get<RigidBody>();
    body_->passesThrough = body_->passesThrough | ~CarKit::Solids;
    body_->interpolation = Interpolation::Interpolate;
}

void CarController::OnEnable()
{
    isDrowned_ = false;
}

void CarController::OnDisable()
{
    Park();
    speed = 0;
}

void CarController::OnPhysicsStep()
{
    // How quickly the water takes a drowned car's speed away, a share a second.
    constexpr float WaterDrag = 3;

    if (IsWrecked())
        Park();
    // Exponential decay slows the car equally at any step length: after one second about 5% of the
    // speed is left.
    if (isDrowned_)
        body_->SetVelocity(body_->Velocity() * std::exp(-WaterDrag * Time::Delta()));
    speed = Length(body_->Velocity()) * CarKit::KmhPerMetreASecond;
    WorkPedals();
    Steer();
    RightItself();
    SoundEngine();
}

void CarController::OnTriggerStay(Collider& water)
{
    if (water.isTrigger && water.Owner().Layer() == Layers::Water &&
        water.WorldBounds().Max().y - Owner().Position().y > wadingDepth)
        isDrowned_ = true;
}

void CarController::WorkPedals()
{
    constexpr float RollingResistance = 1.5f;
    constexpr float HandbrakeShare = 0.5f;
    constexpr float LockedGrip = 0.45f;

    const float forward = ForwardSpeed();
    // Throttle against the motion brakes only above walking pace: -1 brakes at 50 km/h forward,
    // but at 2 km/h it counts as reverse drive.
    const bool isBraking = throttle_ * forward < 0 && std::abs(forward) > WalkingPace;
    const float headroom = std::abs(forward) / std::max(throttle_ > 0 ? topSpeed : reverseSpeed, 1.0f);
    // The push fades towards the limit: at 60 of 120 km/h, 1 - 0.25 leaves three quarters of the
    // acceleration, and from 120 on nothing.
    wheels_->drive = isBraking || isHandbrakeOn_ ? 0 : throttle_ * acceleration * Clamp01(1 - headroom * headroom);
    wheels_->rearGrip = isHandbrakeOn_ ? LockedGrip : 1;

    if (isBraking)
        wheels_->brake = braking * std::abs(throttle_);
    else if (!isDriven_ || speed < WalkingPace)
        wheels_->brake = braking;
    else
        wheels_->brake = isHandbrakeOn_ ? braking * HandbrakeShare : RollingResistance;
}

void CarController::Steer()
{
    constexpr float LocksASecond = 5;

    wheelTurn_ = MoveTowards(wheelTurn_, steering_, LocksASecond * Time::Delta());
    const float metresASecond = speed / CarKit::KmhPerMetreASecond;
    // The angle at which the turn needs just `cornering` sideways. With a wheelbase of 2.5 m at 72
    // km/h it is atan(2.5 * 14 / 400), about 5 degrees. At a standstill atan2 gives 90 without a
    // division by zero, so `maxSteerAngle` decides.
    const float safeAngle = Degrees(std::atan2(wheels_->Wheelbase() * cornering, metresASecond * metresASecond));
    wheels_->steerAngle = wheelTurn_ * std::min(maxSteerAngle, safeAngle);
}

void CarController::RightItself()
{
    constexpr float Overturned = 0.5f;
    constexpr float Patience = 2;

    Object& car = Owner();
    // An up vector below 0.5 means a tilt of more than 60 degrees. It must last over two seconds
    // without a break, so a car in mid-roll is left alone, and a parked one is never righted.
    const bool isHelpless = isDriven_ && speed < WalkingPace && car.Up().y < Overturned;
    overturnedFor_ = isHelpless ? overturnedFor_ + Time::Delta() : 0;
    if (overturnedFor_ > Patience)
        car.SetPositionAndRotation(car.Position() + WorldUp, Euler(0, Yaw(car.Forward()), 0));
}

void CarController::SoundEngine()
{
    constexpr float IdlePitch = 0.8f;
    constexpr float TopPitch = 2.2f;

    if (!engineSound)
        return;
    engineSound->pitch = Lerp(IdlePitch, TopPitch, InverseLerp(0, topSpeed, speed));
    if (!isDriven_)
        engineSound->Stop();
    else if (!engineSound->IsPlaying())
        engineSound->Play();
}

}  // namespace Quorvath
