/*
 * Turns a request to attack into a melee strike or a gunshot, and fires onAttack only when the
 * weapon reports that it went through. MeleeAi may turn a blow into a strong one before handing it
 * to CombatAi. ShooterAi falls back on CombatAi for both the attack and its range while no gun is
 * in hand, so the two stay in step when the gun changes.
 */
#include "platform/kits/character/ai/combat_ai.h"

#include "platform/core/random.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/kits/character/weapons/melee_weapon.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr int StrongAttackId = 1;
/// It closes in further than its reach, so that a step back during the wind-up does not always save the target.
constexpr float ShareOfReach = 0.7f;

}  // namespace

REFLECT(CombatAi, BASE(AiController), FIELDS(attackPause, onAttack), OPERATIONS(Attack, AttackRange, IsInCombat),
        OVERLOAD(Attack));
REFLECT(MeleeAi, BASE(CombatAi), FIELDS(strongChance));
REFLECT(ShooterAi, BASE(CombatAi), FIELDS(shootingRange, arsenal));

void CombatAi::OnCreate()
{
    AiController::OnCreate();
    melee_ = Owner().GetInChildren<MeleeWeapon>();
    if (!melee_)
        melee_ = Owner().Add<MeleeWeapon>();
}

void CombatAi::Attack(bool strong, int attackId, bool force)
{
    // The strike comes last in the chain, so a figure that is dead, down or switched off never
    // starts a swing.
    if (CanAct() && IsControllerEnabled() && melee_ &&
        melee_->Strike(attackId < 0 ? strong : attackId == StrongAttackId, force))
        onAttack.Fire();
}

float CombatAi::AttackRange() const
{
    return melee_ ? melee_->reach * ShareOfReach : 0;
}

void MeleeAi::Attack(bool strong, int attackId, bool force)
{
    // The roll counts only while attackId is negative: an id of 0 stays plain even after a winning
    // roll.
    CombatAi::Attack(strong || (strongChance > 0 && Random().Value() < strongChance), attackId, force);
}

void ShooterAi::OnCreate()
{
    CombatAi::OnCreate();
    arsenal = Owner().Get<Arsenal>();
    if (!arsenal)
        arsenal = Owner().Add<Arsenal>();
}

Ref<Gun> ShooterAi::GunInHand() const
{
    return arsenal ? arsenal->GunInHand() : nullptr;
}

void ShooterAi::Attack(bool strong, int attackId, bool force)
{
    const Ref<Gun> gun = GunInHand();
    if (!gun) {
        CombatAi::Attack(strong, attackId, force);
        return;
    }
    // Without a target the gun still fires, just with no point to aim at.
    if (CanAct() && IsControllerEnabled() && (currentTarget ? gun->ShootAt(AimPointOf(*currentTarget)) : gun->Shoot()))
        onAttack.Fire();
}

float ShooterAi::AttackRange() const
{
    return GunInHand() ? shootingRange : CombatAi::AttackRange();
}

Motion ShooterAi::Stance() const
{
    return currentTarget && GunInHand() ? Motion::Aim : Motion::Idle;
}

}  // namespace Quorvath
