/*
 * Keeps hit points and the dead flag in step. Setting health and taking damage both change the
 * number first, then call MatchLifeToHealth, which flips the flag and runs the death or revival
 * hooks. Healing and damage pass over the dead, so only SetHealth, or the calls built on it,
 * revives.
 */
#include "platform/kits/character/health/health.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Health, PRIORITY(-30),
        FIELDS(maxHealth, currentHealth, isImmortal, isDead_, onStartReceiveDamage, onReceiveDamage, onHealthChanged,
               onDead, onRevived),
        PROPERTY(currentHealth, CurrentHealth, SetHealth), PROPERTY(isDead, IsDead, SetDead),
        OPERATIONS(SetDead, SetHealth, AddHealth, ResetHealth, Hurt, TakeDamage));

void Health::AfterLoad()
{
    // One loaded as dead keeps its 0, while a living one without health is filled.
    if (currentHealth <= 0 && !isDead_)
        currentHealth = static_cast<float>(maxHealth);
}

void Health::OnCreate()
{
    AfterLoad();
}

void Health::SetDead(bool dead)
{
    if (dead)
        SetHealth(0);
    else if (isDead_)
        ResetHealth();
}

void Health::SetHealth(float value)
{
    currentHealth = value > 0 ? std::min(value, static_cast<float>(maxHealth)) : 0;
    onHealthChanged.Fire(currentHealth);
    MatchLifeToHealth();
}

void Health::AddHealth(float amount)
{
    if (!isDead_)
        SetHealth(currentHealth + amount);
}

void Health::ResetHealth()
{
    SetHealth(static_cast<float>(maxHealth));
}

void Health::Hurt(float value)
{
    TakeDamage({.value = value, .point = Owner().Position()});
}

void Health::TakeDamage(const Damage& damage)
{
    if (isDead_ || IsProofAgainst(damage))
        return;
    onStartReceiveDamage.Fire(damage);
    // Written as a negation so that NaN stops here too.
    if (!(damage.value > 0))
        return;

    if (!isImmortal) {
        // A hit of 50 on 30 health leaves 0, not -20.
        currentHealth = std::max(currentHealth - damage.value, 0.0f);
        onHealthChanged.Fire(currentHealth);
    }
    onReceiveDamage.Fire(damage);
    if (currentHealth > 0)
        React(damage);
    MatchLifeToHealth();
}

void Health::MatchLifeToHealth()
{
    // Nothing fires unless flag and health disagree, so setting 0 twice gives one death.
    if (isDead_ == (currentHealth <= 0))
        return;
    // Flipped before the hooks and callbacks, so they already see the new state.
    isDead_ = !isDead_;
    if (isDead_) {
        Die();
        onDead.Fire(Owner());
    } else {
        Revive();
        onRevived.Fire();
    }
}

bool IsAlive(Ref<Object> object)
{
    if (!object || !object->IsActive())
        return false;
    const Ref<Health> health = object->Get<Health>();
    return !health || !health->IsDead();
}

}  // namespace Quorvath
