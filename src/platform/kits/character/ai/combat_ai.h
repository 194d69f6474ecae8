#pragma once

#include "platform/kits/character/ai/ai_controller.h"

namespace Quorvath {

class Arsenal;
class Gun;
class MeleeWeapon;

/// An AI that fights back. It strikes with the melee weapon on its object or below it, or else with plain fists.
class CombatAi : public AiController {
public:
    /// Seconds between the attacks that its state machine asks for.
    float attackPause = 1.2f;
    Callbacks<> onAttack;

    /// `attackId` picks the blow: 0 the plain one, 1 the strong one, and -1 leaves it to `strong`. `force` does not
    /// wait for the weapon to be ready.
    virtual void Attack(bool strong = false, int attackId = -1, bool force = false);
    /// How near it must be to attack.
    virtual float AttackRange() const;
    /// It has someone to fight.
    bool IsInCombat() const { return static_cast<bool>(currentTarget); }

    void OnCreate() override;

private:
    Ref<MeleeWeapon> melee_;
};

/// A fighter at close quarters, from a thug to a boss.
class MeleeAi : public CombatAi {
public:
    /// The share of its blows that are strong ones.
    float strongChance = 0;

    void Attack(bool strong = false, int attackId = -1, bool force = false) override;
};

/// A fighter who shoots with the gun that its arsenal has in hand, and strikes when there is none.
class ShooterAi : public CombatAi {
public:
    float shootingRange = 14;
    /// Taken from the same object, where one is added if there is none.
    Ref<Arsenal> arsenal;

    void Attack(bool strong = false, int attackId = -1, bool force = false) override;
    float AttackRange() const override;

    void OnCreate() override;

private:
    Motion Stance() const override;
    Ref<Gun> GunInHand() const;
};

}  // namespace Quorvath
