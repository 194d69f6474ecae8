/*
 * Chases a target by working the pedals and steering of the car on the same object. Five times a
 * second it plans a waypoint with a speed limit: the target itself when the scenery leaves the way
 * clear, otherwise the next corner of a navigation path. Every frame it picks an open heading near
 * that waypoint, steers to it and sets the throttle. A car that stays slow for too long reverses
 * for a while first.
 */
#include "platform/kits/car/pursuit_driver.h"

#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_kit.h"
#include "platform/kits/character/health/health.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

using CarKit::KmhPerMetreASecond;

constexpr Vec3 Roof{0, 1.7f, 0};
/// Of a sphere that is a little wider than a car and, at the height above, clears the kerbs.
constexpr float Girth = 1.3f;

// Only fixed surroundings count for the plan; cars and other solids are left to `OpenHeading`,
// which looks again every frame.
QueryFilter Scenery()
{
    return {LayerMask::Of(Layers::Default), Triggers::Ignore};
}

}  // namespace

REFLECT(PursuitDriver, FIELDS(target, range, cornerSpeed));

void PursuitDriver::OnCreate()
{
    car_ = Owner().Get<CarController>();
}

void PursuitDriver::OnEnable()
{
    // A plan timer of zero makes the first frame plan at once instead of driving at an old
    // waypoint.
    untilNextPlan_ = stuckFor_ = backingFor_ = 0;
    lostQuarry_ = {};
}

void PursuitDriver::OnDisable()
{
    if (car_)
        car_->Park();
}

void PursuitDriver::OnFrame()
{
    constexpr float PlanPeriod = 0.2f;
    constexpr float FullLockAt = 20;
    constexpr float SharpTurn = 45;
    constexpr float PedalRange = 5;

    const Vec3 position = Owner().Position();
    const Ref<Object> quarry = target ? target : FindByTag("Player");
    // A player who comes back to life somewhere else is not hunted down there.
    if (quarry && !IsAlive(quarry))
        lostQuarry_ = quarry;
    if (!quarry || quarry == lostQuarry_ || car_->IsWrecked() || Distance(position, quarry->Position()) > range)
        return car_->Park();

    untilNextPlan_ -= Time::Delta();
    if (untilNextPlan_ <= 0) {
        untilNextPlan_ = PlanPeriod;
        waypoint_ = Plan(*quarry);
    }
    const float turn = DeltaAngle(Yaw(Owner().Forward()), OpenHeading(*quarry));
    const float steering = std::clamp(turn / FullLockAt, -1.0f, 1.0f);
    // Steering is mirrored in reverse, so the nose keeps swinging towards the wanted heading.
    if (BacksOff())
        return car_->Drive(-1, -steering, false);

    const float wanted = std::min(waypoint_.speed, Lerp(car_->topSpeed, cornerSpeed, std::abs(turn) / SharpTurn));
    // The pedal follows the speed error: 5 km/h too slow is full throttle, 2.5 is half, and too
    // fast gives a negative value, which brakes.
    car_->Drive((wanted - car_->ForwardSpeed()) / PedalRange, steering, false);
}

PursuitDriver::Waypoint PursuitDriver::Plan(const Object& quarry)
{
    const Vec3 goal = quarry.Position();
    // A path of two corners holds just its ends, so there is nothing to round and the goal itself
    // will do.
    if (IsClearTo(goal) || !Navigation::FindPath(Owner().Position(), goal, path_) || Count(path_.corners) < 3)
        return {goal, car_->topSpeed};
    return NextCorner();
}

PursuitDriver::Waypoint PursuitDriver::NextCorner() const
{
    // The mesh is made for people, so a car swings wide of its corners, at most to the middle of the street.
    constexpr float Berth = 7;
    constexpr float Passed = 4;
    constexpr float GentleBraking = 0.5f;

    const Vec3 position = Owner().Position();
    for (int index = 1; index + 1 < Count(path_.corners); ++index) {
        const Vec3 corner = At(path_.corners, index);
        // The sum of the directions to both neighbours points to the inside of the bend, so its
        // opposite leads away from what the path bends around.
        const Vec3 inward =
            Normalized(At(path_.corners, index - 1) - corner) + Normalized(At(path_.corners, index + 1) - corner);
        const Vec3 outward = -Normalized(Flat(inward));
        const auto across = Physics::Raycast(corner + Roof, outward, 2 * Berth, Scenery());
        // A wall 10 m across the street puts the point 5 m out, in the middle; with nothing within
        // 14 m it lies 7 m out.
        const Vec3 point = corner + outward * (across ? across->distance / 2 : Berth);
        const float distance = Distance(position, point);
        if (distance > Passed) {
            // From v² = u² + 2ad at half the braking: 14 m from the corner, 14 * 10 = 140 m²/s²
            // can be shed, which with a corner speed of 28 allows about 51 km/h now.
            const float shed = 2 * GentleBraking * car_->braking * (distance - Passed);
            return {point, std::sqrt(cornerSpeed * cornerSpeed + shed * KmhPerMetreASecond * KmhPerMetreASecond)};
        }
    }
    return {path_.corners.back(), car_->topSpeed};
}

bool PursuitDriver::IsClearTo(Vec3 point) const
{
    const Vec3 way = point - Owner().Position();
    return !Physics::SphereCast(Owner().Position() + Roof, Girth, way, Length(way) - 2 * Girth, Scenery());
}

float PursuitDriver::OpenHeading(const Object& quarry) const
{
    constexpr float ShortestLook = 7;
    constexpr float SecondsAhead = 0.8f;
    constexpr float QuarrySize = 3;
    constexpr float Detours[] = {0, 10, -10, 20, -20, 35, -35, 55, -55, 80, -80};

    const Object& car = Owner();
    const Vec3 way = waypoint_.point - car.Position();
    // Looks farther at speed, 7 + 20 = 27 m at 90 km/h, but not past the waypoint, where an
    // obstacle would not matter yet.
    const float look = std::min(ShortestLook + SecondsAhead * car_->speed / KmhPerMetreASecond, Length(way) - Girth);
    // Trying the side that it already faces first keeps it from dithering.
    const float side = std::copysign(1.0f, DeltaAngle(Yaw(way), Yaw(car.Forward())));
    for (const float detour : Detours) {
        const Vec3 direction = Euler(0, side * detour, 0) * way;
        const auto hit = Physics::SphereCast(car.Position() + Roof, Girth, direction, look,
                                             {CarKit::Solids, Triggers::Ignore, &car});
        // A hit close to the quarry counts as open, since the car means to ram it.
        if (!hit || Distance(hit->point, quarry.Position()) < QuarrySize)
            return Yaw(direction);
    }
    return Yaw(way);
}

bool PursuitDriver::BacksOff()
{
    constexpr float Crawl = 5;
    constexpr float Patience = 1;
    constexpr float BackingLasts = 1.5f;

    backingFor_ -= Time::Delta();
    // Stays at zero while backing, so a slow start in reverse does not count as being stuck. Both
    // timers advance here, so this must run just once a frame.
    stuckFor_ = backingFor_ <= 0 && car_->speed < Crawl ? stuckFor_ + Time::Delta() : 0;
    if (stuckFor_ > Patience)
        backingFor_ = BackingLasts;
    return backingFor_ > 0;
}

}  // namespace Quorvath
