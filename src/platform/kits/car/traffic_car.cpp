/*
 * Moves a kinematic car along a lane by chasing a spot that is kept about 5 m ahead of it. Each
 * frame advances the spot, takes the lower of the speed the road allows and the speed the traffic
 * allows, and moves and turns the body towards the spot. A car found anywhere but where the last
 * frame left it joins the nearest lane afresh, from a standstill. `speed` is in km/h, while the
 * calculations run in metres a second.
 */
#include "platform/kits/car/traffic_car.h"

#include "platform/kits/character/health/health.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

using CarKit::KmhPerMetreASecond;

constexpr float LeadDistance = 5;

}  // namespace

REFLECT(TrafficCar, FIELDS(topSpeed, cornerSpeed, acceleration, braking, safeGap, laneReach, obstacles, speed));

void TrafficCar::OnCreate()
{
    hull_ = Owner().GetInChildren<BoxCollider>();
    body_ = Owner().Get<RigidBody>();
    body_->SetKinematic(true);
}

void TrafficCar::OnEnable()
{
    // An empty value equals no position, so the first frame always joins a lane.
    placedAt_.reset();
}

void TrafficCar::OnFrame()
{
    if (placedAt_ != Owner().Position() || (lead_ && !lead_->lane))
        JoinLane();
    if (!lead_ || Time::Delta() <= 0)
        return;

    const Vec3 position = Owner().Position();
    // Advances by just what is missing: a spot 3 m away moves on by 2, and one beyond 5 m waits
    // for the car.
    const bool isDeadEnd = !lead_->Advance(std::max(LeadDistance - Distance(position, lead_->point), 0.0f));
    const Vec3 toLead = lead_->point - position;
    const Vec3 direction = Normalized(toLead);

    // It brakes in good time, and twice as hard for what turns up suddenly.
    const float wanted = IsAlive(Owner()) ? std::min(RoadSpeed(toLead, isDeadEnd), SafeSpeed(direction)) : 0;
    const float now = speed / KmhPerMetreASecond;
    const float next = MoveTowards(now, wanted, (wanted > now ? acceleration : 2 * braking) * Time::Delta());
    speed = next * KmhPerMetreASecond;

    body_->MovePosition(MoveTowards(position, lead_->point, next * Time::Delta()));
    // A standing car keeps its heading, and a zero direction has none to give.
    if (next > 0 && direction != Vec3())
        body_->MoveRotation(LookRotation(direction));
    placedAt_ = Owner().Position();
}

void TrafficCar::JoinLane()
{
    constexpr int MostTries = 8;

    speed = waitedAtCrossing_ = 0;
    lead_ = TrafficLane::NearestSpot(Owner().Position(), laneReach);
    if (lead_) {
        // Each try moves on by a car's length plus the gap. The limit ends the search on a full
        // lane, and the car then takes the last spot.
        for (int tries = 1; tries < MostTries && !HasRoomAt(*lead_); ++tries)
            lead_->Advance(2 * hull_->WorldShape().half.z + safeGap);
        Owner().SetPositionAndRotation(lead_->point, LookRotation(lead_->Direction()));
    }
    placedAt_ = Owner().Position();
}

bool TrafficCar::HasRoomAt(const LaneSpot& spot)
{
    const Vec3 half = hull_->WorldShape().half;
    Physics::OverlapBox(spot.point + WorldUp * half.y, 2.0f * (half + WorldForward * safeGap),
                        LookRotation(spot.Direction()), inTheWay_, {obstacles, Triggers::Ignore, &Owner()});
    return inTheWay_.empty();
}

float TrafficCar::RoadSpeed(Vec3 toLead, bool isDeadEnd) const
{
    constexpr float SharpBend = 30;

    const float cruising = std::min(topSpeed, lead_->lane->speedLimit);
    // Halfway through the range, at 15 degrees, the limit lies midway between cruising and corner
    // speed.
    const float bend = InverseLerp(0, SharpBend, Angle(toLead, lead_->Direction()));
    const float allowed = Lerp(cruising, std::min(cornerSpeed, cruising), bend) / KmhPerMetreASecond;
    // The speed from which normal braking stops the car a metre short of the end: with a braking
    // of 8 and 5 m to go, sqrt(2 * 8 * 4) = 8 m/s.
    return isDeadEnd ? std::min(allowed, std::sqrt(2 * braking * std::max(Length(toLead) - 1, 0.0f))) : allowed;
}

float TrafficCar::SafeSpeed(Vec3 direction)
{
    constexpr float SameWay = 0.7f;
    constexpr float Patience = 3;
    constexpr float Lookout = 2;

    const Shape hull = hull_->WorldShape();
    // How far the sphere travels from the hull's centre until its front is `safeGap` beyond the
    // bumper; the radius is taken off because the sphere already reaches that far.
    const float bonnet = hull.half.z - hull.half.x + safeGap;
    const float now = speed / KmhPerMetreASecond;
    const auto ahead =
        Physics::SphereCast(hull.center, hull.half.x, direction, bonnet + Lookout + now * now / (2 * braking),
                            {obstacles, Triggers::Ignore, &Owner()});

    // Cars that wait for each other across a junction would wait for ever, so in the end one squeezes by.
    const Ref<TrafficCar> other = ahead ? ahead->collider->Owner().GetInParents<TrafficCar>() : nullptr;
    // Below 0.7 the headings differ by more than about 45 degrees, so a queue in the same lane
    // never counts as crossing.
    const bool isCrossing = other && glm::dot(other->Owner().Forward(), direction) < SameWay;
    waitedAtCrossing_ = isCrossing ? waitedAtCrossing_ + Time::Delta() : 0;
    // The other car must be waiting at a crossing too; one that is merely passing still has to be
    // let through.
    if (!ahead || (waitedAtCrossing_ > Patience && other->waitedAtCrossing_ > 0))
        return Physics::Unlimited;
    return std::sqrt(2 * braking * std::max(ahead->distance - bonnet, 0.0f));
}

}  // namespace Quorvath
