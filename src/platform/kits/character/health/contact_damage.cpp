#include "platform/kits/character/health/contact_damage.h"

#include "platform/kits/character/health/character.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ContactDamage, FIELDS(damage, knocksDown, interval, layers, onHit));

void ContactDamage::OnTriggerStay(Collider& other)
{
    if (!other.isTrigger)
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
    std::erase_if(victims_, [](const Victim& known) { return Time::Now() >= known.safeUntil; });
    const bool isSafe =
        std::any_of(victims_.begin(), victims_.end(), [&](const Victim& known) { return known.object == victim; });
    if (isSafe || Owner().IsWithin(*victim) || victim->IsWithin(Owner()))
        return;

    victims_.push_back({victim, Time::Now() + interval});
    const Ref<Health> bearer = Owner().GetInParents<Health>();
    receiver->TakeDamage({damage, bearer ? bearer->Owner() : Owner(), AimPointOf(*victim), knocksDown});
    onHit.Fire(victim);
}

}  // namespace Quorvath
