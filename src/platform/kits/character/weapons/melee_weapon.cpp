/*
 * Strike starts the wait for the next use and a routine that looks for victims only after the
 * wind-up, so a blow lands on whoever is in reach at that later moment.
 */
#include "platform/kits/character/weapons/melee_weapon.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

/// Degrees to either side of straight ahead.
constexpr float HalfArc = 70;
constexpr LayerMask Walls = LayerMask::Of(Layers::Default);

}  // namespace

REFLECT(MeleeWeapon, BASE(Weapon), FIELDS(reach, windUp, strongFactor), OPERATIONS(Strike), OVERLOAD(Strike, bool));

bool MeleeWeapon::Strike(bool strong, bool force)
{
    if (!IsReady() && !force)
        return false;
    Animate(strong ? Motion::StrongAttack : Motion::Attack);
    // With the default values a strong blow takes 1 second instead of 0.5, and hits after 0.4
    // instead of 0.2.
    Use(strong ? interval * strongFactor : interval);
    // A forced strike during a wind-up replaces the earlier blow, which then never lands.
    Restart("Swing", Swing(strong));
    return true;
}

Routine MeleeWeapon::Swing(bool strong)
{
    co_await Seconds(strong ? windUp * strongFactor : windUp);
    const Ref<Character> character = Wielder().Get<Character>();
    // A character that can no longer act after the wind-up loses the blow.
    if (!character || character->CanAct())
        Hit(strong);
}

void MeleeWeapon::Hit(bool strong)
{
    const Vec3 chest = AimPointOf(Wielder());
    const Vec3 ahead = Flat(Wielder().Forward());
    std::vector<Ref<Collider>> near;
    Physics::OverlapSphere(chest, reach, near, Victims());

    // A receiver may have several colliders but is hurt once. It is listed only when hit, so a
    // collider out of the arc does not rule out its others.
    std::vector<Ref<DamageReceiver>> struck;
    for (const Ref<Collider>& collider : near) {
        const Ref<DamageReceiver> victim = collider ? ReceiverOf(collider->Owner()) : nullptr;
        if (!victim || Contains(struck, victim))
            continue;
        const Vec3 point = collider->ClosestPoint(chest);
        if (Angle(ahead, Flat(point - chest)) > HalfArc || !HasClearView(Wielder(), collider->Owner(), Walls))
            continue;
        struck.push_back(victim);
        Hurt(victim, strong ? damage * strongFactor : damage, point, strong);
    }
}

}  // namespace Quorvath
