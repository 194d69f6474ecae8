/*
 * Three physics callbacks find what the object touches: a sweep for characters close by, triggers
 * that stay overlapped, and solid collisions. All of them end in Touch, which filters by layer,
 * finds the receiver, skips recent victims and relatives, then deals the hit. The list of recent
 * victims is shared, so one noticed by two callbacks in the same step is hurt once while the
 * interval is above 0.
 */
#include "platform/kits/character/health/contact_damage.h"

#include "platform/kits/character/health/character.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ContactDamage, FIELDS(damage, knocksDown, interval, layers, onHit));

// Characters step aside before a solid can collide with them, so it feels a little beyond its skin.
void ContactDamage::OnPhysicsStep()
{
    constexpr float Reach = 0.1f;

    const Ref<Collider> own = Owner().GetInChildren<Collider>();
    if (!own || own->isTrigger || !own->IsRunning())
        return;
    const Shape shape = own->WorldShape();
    const Ref<RigidBody> body = own->Body();
    const Vec3 lead = body ? body->Velocity() * Time::Delta() : Vec3();
    // Half extents are doubled into a full size: a half of 0.5 without radius becomes 1.2 wide.
    // The centre is moved to where the body will be one step later.
    Physics::OverlapBox(shape.center + lead, (shape.half + shape.radius + Reach) * 2.0f, shape.rotation, near_,
                        {layers, Triggers::Ignore, &Owner()});
    for (const Ref<Collider>& collider : near_)
        if (collider && collider->Owner().Get<Character>())
            Touch(collider->Owner());
}

void ContactDamage::OnTriggerStay(Collider& other)
{
    // A rigid body's object also hears of the triggers below it, such as a car's sensors, which hurt nobody.
    const Ref<Collider> own = Owner().Get<Collider>();
    if (own && own->isTrigger && !other.isTrigger)
        Touch(other.Owner());
}

void ContactDamage::OnCollisionEnter(const Collision& collision)
{
    if (collision.other)
        Touch(collision.other->Owner());
}

void ContactDamage::Touch(Object& touched)
{
    const Ref<DamageReceiver> receiver = layers.Has(touched.Layer()) ? ReceiverOf(touched) : nullptr;
    if (!receiver)
        return;
    const Ref<Object> victim = receiver.As<Component>()->Owner();
    // Expired entries go first, so any match left in the list means the victim is still safe.
    std::erase_if(victims_, [](const Victim& known) { return Time::Now() >= known.safeUntil; });
    const bool isSafe =
        std::any_of(victims_.begin(), victims_.end(), [&](const Victim& known) { return known.object == victim; });
    if (isSafe || Owner().IsWithin(*victim) || victim->IsWithin(Owner()))
        return;

    // Noted before the hit, so a handler that leads to another touch finds the victim already
    // listed.
    victims_.push_back({victim, Time::Now() + interval});
    const Ref<Health> bearer = Owner().GetInParents<Health>();
    receiver->TakeDamage({damage, bearer ? bearer->Owner() : Owner(), AimPointOf(*victim), knocksDown});
    onHit.Fire(victim);
}

}  // namespace Quorvath
