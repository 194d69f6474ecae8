/*
 * Activate lights the fuse, Burn waits it out, and Explode then pushes bodies and hurts receivers
 * around the object. The lit flag blocks further activations until the blast is over, and stays
 * set when the object is due to be destroyed.
 */
#include "platform/kits/character/health/explosive.h"

#include "platform/kits/character/health/damage.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Explosive, FIELDS(damage, radius, push, fuse, layers, destroyAfter, destroyDelay, onExplode),
        OPERATIONS(Activate));

void Explosive::Activate()
{
    if (std::exchange(isLit_, true))
        return;
    Start("Burn", Burn());
}

Routine Explosive::Burn()
{
    if (fuse > 0)
        co_await Seconds(fuse);
    Explode();
    if (destroyAfter)
        DestroyAfter(Owner(), destroyDelay);
    else
        isLit_ = false;
}

void Explosive::Explode()
{
    const Vec3 centre = Owner().Position();
    std::vector<Ref<Collider>> caught;
    Physics::OverlapSphere(centre, radius, caught, {layers, Triggers::Ignore});

    // One with several colliders feels the blast once.
    std::vector<Ref<DamageReceiver>> hurt;
    std::vector<Ref<RigidBody>> pushed;
    for (const Ref<Collider>& collider : caught) {
        if (!collider)
            continue;
        const Vec3 point = collider->ClosestPoint(centre);
        // Falls off evenly from the centre: with a radius of 6, a point 3 away gets 0.5, so 50 of
        // 100 damage and 4 of 8 push.
        const float strength = 1 - InverseLerp(0, radius, Distance(centre, point));
        if (const Ref<RigidBody> body = collider->Body(); body && !Contains(pushed, body)) {
            pushed.push_back(body);
            // Adding up to the outward direction lifts bodies: one level with the blast leaves at
            // 45 degrees.
            const Vec3 away = Normalized(Normalized(point - centre) + WorldUp);
            body->AddForce(away * (push * strength), ForceMode::VelocityChange);
        }
        if (const Ref<DamageReceiver> victim = ReceiverOf(collider->Owner()); victim && !Contains(hurt, victim)) {
            hurt.push_back(victim);
            victim->TakeDamage({.value = damage * strength, .point = point, .knocksDown = true});
        }
    }
    onExplode.Fire();
}

}  // namespace Quorvath
