/*
 * Deals with two kinds of hit. Each frame a box around the hull looks for people and hurts those
 * it newly touches, while collision callbacks hurt the car itself. Both kinds count only the km/h
 * beyond `harmlessSpeed`, and a car that was dead gets its health back when it is enabled.
 */
#include "platform/kits/car/car_damage.h"

#include "platform/kits/car/car_kit.h"
#include "platform/kits/character/health/health.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(CarDamage, FIELDS(harmlessSpeed, crashDamage, runOverDamage, onCrash, onRunOver, onExplode));

void CarDamage::OnCreate()
{
    body_ = Owner().Get<RigidBody>();
    hull_ = Owner().GetInChildren<BoxCollider>();
    health_ = Owner().Get<Health>();
    health_->onDead.Add(this, [this] { onExplode.Fire(); });
}

void CarDamage::OnEnable()
{
    if (health_->IsDead())
        health_->ResetHealth();
}

void CarDamage::OnFrame()
{
    // People step out of a car's hull before it can overlap them, so it looks a little beyond.
    constexpr float Reach = 0.15f;

    const Vec3 velocity = Flat(body_->Velocity());
    const float excessSpeed = Length(velocity) * CarKit::KmhPerMetreASecond - harmlessSpeed;
    // A slow frame returns before `victims_` can be cleared, so someone still under the car is not
    // hurt again when it picks up speed.
    if (excessSpeed <= 0 || runOverDamage <= 0)
        return;

    const Shape hull = hull_->WorldShape();
    // The box is moved on by one frame of travel, so that a fast car finds people before it has
    // passed them.
    Physics::OverlapBox(hull.center + velocity * Time::Delta(), (hull.half + Reach) * 2.0f, hull.rotation, touched_,
                        {CarKit::People, Triggers::Ignore});
    if (touched_.empty())
        victims_.clear();
    for (const Ref<Collider>& collider : touched_) {
        if (const Ref<Health> victim = collider ? collider->Owner().GetInParents<Health>() : nullptr)
            RunOver(victim->Owner(), excessSpeed);
    }
}

void CarDamage::RunOver(Object& victim, float excessSpeed)
{
    const Ref<DamageReceiver> receiver = ReceiverOf(victim);
    // A person with several colliders gets here once for each; only the first counts.
    if (!receiver || Contains(victims_, Ref<Object>(victim)))
        return;
    victims_.emplace_back(victim);
    // At 40 km/h with the default fields this is (40 - 15) * 4 = 100.
    receiver->TakeDamage({.value = excessSpeed * runOverDamage,
                          .sender = Owner(),
                          .point = hull_->ClosestPoint(victim.Position()),
                          .knocksDown = true});
    onRunOver.Fire(victim);
}

void CarDamage::OnCollisionEnter(const Collision& collision)
{
    // One crash often touches several colliders.
    constexpr double CrashLasts = 0.3;

    // Only the speed along the contact normal counts, so scraping along a wall costs little, while
    // closing at 55 km/h costs (55 - 15) * 0.5 = 20 health.
    const float closing = glm::dot(collision.relativeVelocity, collision.normal) * CarKit::KmhPerMetreASecond;
    if (closing <= harmlessSpeed || Time::Now() < nextCrashAt_)
        return;
    nextCrashAt_ = Time::Now() + CrashLasts;
    onCrash.Fire();
    health_->TakeDamage({.value = (closing - harmlessSpeed) * crashDamage, .point = collision.point});
}

}  // namespace Quorvath
