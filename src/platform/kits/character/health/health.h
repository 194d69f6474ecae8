#pragma once

#include "platform/kits/character/health/damage.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// The hit points of a character, a vehicle or a prop.
class Health : public Component, public DamageReceiver {
public:
    int maxHealth = 100;
    /// Filled at creation, unless content gives a value above 0.
    float currentHealth = 0;
    bool isImmortal = false;

    /// Fires first, for every hit that is not ignored.
    Callbacks<Damage> onStartReceiveDamage;
    /// Fires after the health has dropped and before a death.
    Callbacks<Damage> onReceiveDamage;
    Callbacks<float> onHealthChanged;
    /// Fires once for each death, with the object that died.
    Callbacks<Ref<Object>> onDead;
    Callbacks<> onRevived;

    float CurrentHealth() const { return currentHealth; }
    bool IsDead() const { return isDead_; }
    /// True empties the health and dies. False brings the dead back with full health.
    void SetDead(bool dead);

    /// Kept within 0 and the maximum. 0 kills, and more brings the dead back.
    void SetHealth(float value);
    /// Heals the living.
    void AddHealth(float amount);
    /// Full health, and alive again.
    void ResetHealth();

    /// A hit of that value from nobody.
    void Hurt(float value);
    void TakeDamage(const Damage& damage) override;
    Callbacks<Damage>& OnReceiveDamage() override { return onReceiveDamage; }

    /// So that one who waits inactive has its health already.
    void AfterLoad();
    void OnCreate() override;

protected:
    virtual bool IsProofAgainst(const Damage& /*damage*/) const { return false; }
    /// A hit that it survived.
    virtual void React(const Damage& /*damage*/) {}
    virtual void Die() {}
    virtual void Revive() {}

private:
    friend Reflection<Health>;

    void MatchLifeToHealth();

    bool isDead_ = false;
};

/// True for an active object that has no health, or some left.
bool IsAlive(Ref<Object> object);

}  // namespace Quorvath
