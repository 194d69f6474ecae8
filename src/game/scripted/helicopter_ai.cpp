/*
 * Flies a helicopter to a station near the player, turns it to face them, holds its height above
 * the ground and fires missiles at an interval. OnStart fills a pool of inactive missiles, and
 * each physics step then drives the rigid body through Approach, FacePlayer and Hover.
 */
#include "game/scripted/helicopter_ai.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

constexpr int MissileCount = 10;
constexpr float MissileSpeed = 50;
constexpr float OnStation = 0.1f;

}  // namespace

REFLECT(HelicopterAI,
        FIELDS(playerTransform, firePosition, missilePrefab, moveSpeed, minDistance, maxDistance, missileInterval,
               hoverHeight, horizontalDistance, verticalDistance, maxPitchAngle, slerpSpeed, rb, lastMissileTime,
               missilePool, missileIndex, desiredRotation, smoothedRotation, smoothedPosition));

void HelicopterAI::OnStart()
{
    rb = Owner().Get<RigidBody>();
    for (int count = 0; count < MissileCount; ++count) {
        const Ref<Object> missile = Instantiate(missilePrefab, firePosition->Position(), firePosition->Rotation());
        missile->SetActive(false);
        missilePool.push_back(missile);
    }
}

void HelicopterAI::OnPhysicsStep()
{
    // Measured before the steps below move the body. Zero or less means that the tilt is within
    // its limit and needs no torque.
    const float excessTilt = Angle(Owner().Up(), WorldUp) - maxPitchAngle;
    Approach();
    FacePlayer();
    Hover();
    if (const auto now = static_cast<float>(Time::Now()); now - lastMissileTime > missileInterval) {
        lastMissileTime = now;
        FireMissile();
    }
    // The cross product is the axis that turns the body's up towards the world's, and the torque
    // grows with the excess.
    if (excessTilt > 0)
        rb->AddTorque(glm::cross(Owner().Up(), WorldUp) * (excessTilt * moveSpeed), ForceMode::VelocityChange);
}

void HelicopterAI::Approach()
{
    const Object& player = *playerTransform;
    const Vec3 station = player.Position() + player.Forward() * horizontalDistance + player.Up() * verticalDistance;
    const Vec3 position = Owner().Position();
    if (Distance(position, station) <= OnStation)
        return;
    const Vec3 step = MoveTowards(position, station, moveSpeed * Time::Delta());
    // Height is left to Hover, so just the horizontal part of the step is used.
    rb->MovePosition({step.x, position.y, step.z});
}

void HelicopterAI::FacePlayer()
{
    const Quat facing = LookRotation(playerTransform->Position() - Owner().Position(), Owner().Up());
    rb->MoveRotation(Slerp(Owner().Rotation(), facing, slerpSpeed * Time::Delta()));
}

void HelicopterAI::Hover()
{
    // Without the owner left out, the ray could hit the helicopter itself.
    const QueryFilter solids(QueryFilter().layers, Triggers::Ignore, &Owner());
    const std::optional<RayHit> ground = Physics::Raycast(Owner().Position(), -WorldUp, Physics::Unlimited, solids);
    if (!ground)
        return;
    // Slows down within one unit of the height: 0.5 too low at a moveSpeed of 4 asks for 2
    // upwards. Subtracting the present vertical speed makes that the resulting speed, not an
    // addition to it.
    const float climb = std::clamp(hoverHeight - ground->distance, -1.0f, 1.0f) * moveSpeed;
    rb->AddForce(WorldUp * (climb - rb->Velocity().y), ForceMode::VelocityChange);
}

void HelicopterAI::FireMissile()
{
    // The pool is used in a ring, so the eleventh shot takes the first missile again, even if it
    // is still flying.
    const Ref<Object> missile = At(missilePool, missileIndex);
    missileIndex = (missileIndex + 1) % Count(missilePool);
    missile->SetPositionAndRotation(firePosition->Position(), firePosition->Rotation());
    missile->SetActive(true);
    missile->Get<RigidBody>()->SetVelocity(Owner().Forward() * MissileSpeed);
}

}  // namespace Quorvath
