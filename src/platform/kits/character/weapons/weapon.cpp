/*
 * Holds the steps that weapons share: finding the wielder, starting the wait that IsReady checks,
 * and dealing damage with its event.
 */
#include "platform/kits/character/weapons/weapon.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/character/inventory/item.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Weapon, FIELDS(item, damage, interval, hitLayers, sound, onUse, onHit), OPERATIONS(IsReady));

Object& Weapon::Wielder() const
{
    // Health is searched for first, so a rigid body nearer to the weapon does not win over it.
    if (const Ref<Health> health = Owner().GetInParents<Health>())
        return health->Owner();
    const Ref<RigidBody> body = Owner().GetInParents<RigidBody>();
    return body ? body->Owner() : Owner();
}

void Weapon::Animate(Motion motion) const
{
    if (const Ref<Character> character = Owner().GetInParents<Character>())
        character->Perform(motion);
}

void Weapon::Use(float wait)
{
    // Counted from now, replacing whatever was left of an earlier wait.
    readyAt_ = Time::Ticks() + ToMicroseconds(wait);
    if (sound && sound->clip)
        sound->PlayOneShot(sound->clip);
    onUse.Fire();
}

void Weapon::Hurt(Ref<DamageReceiver> victim, float value, Vec3 point, bool knocksDown)
{
    // Looked up before the damage, so the event needs nothing from the victim afterwards.
    const Ref<Object> object = victim.As<Component>()->Owner();
    victim->TakeDamage({value, Wielder(), point, knocksDown});
    onHit.Fire(object);
}

}  // namespace Quorvath
