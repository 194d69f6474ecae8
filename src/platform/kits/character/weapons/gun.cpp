/*
 * Fires single rays and keeps count of the clip. Shoot and ShootAt differ only in origin and
 * direction; both go through Fire, which checks readiness, spends a round, starts the wait and
 * sends the bullet. A reload is a routine whose name doubles as the reloading state, and it blocks
 * firing while it runs.
 */
#include "platform/kits/character/weapons/gun.h"

#include "platform/core/random.h"
#include "platform/kits/character/weapons/ammo_pouch.h"
#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"

namespace Quorvath {

REFLECT(Gun, BASE(Weapon),
        FIELDS(ammoId, clipSize, loaded, reloadTime, range, spread, isAutomatic, muzzle, flash, impact, onReload,
               onEmpty),
        OPERATIONS(Shoot, ShootAt, Reload, Refill, IsReloading, IsEmpty, Reserve));

void Gun::OnCreate()
{
    if (loaded < 0)
        Refill();
}

bool Gun::Shoot()
{
    return Fire(Muzzle().Position(), Muzzle().Forward());
}

bool Gun::ShootAt(Vec3 point)
{
    // A character's muzzle can poke through a wall; its chest cannot.
    const Vec3 origin = Wielder().Get<Character>() ? AimPointOf(Wielder()) : Muzzle().Position();
    return Fire(origin, Normalized(point - origin));
}

bool Gun::Fire(Vec3 origin, Vec3 direction)
{
    if (!IsReady() || IsReloading())
        return false;
    if (IsEmpty()) {
        Reload();
        // Reload starts nothing here only when the reserve is empty as well.
        if (!IsReloading())
            onEmpty.Fire();
        return false;
    }

    // A gun with a clip size of 0 gets here with 0 loaded, and must not go below it, as a negative
    // count means unfilled to OnCreate.
    loaded = std::max(loaded - 1, 0);
    *latestShot = {Wielder(), Time::Now()};
    if (flash)
        flash->Play();
    Animate(Motion::Shoot);
    Use(interval);
    SendBullet(origin, direction);
    if (loaded == 0)
        Reload();
    return true;
}

void Gun::SendBullet(Vec3 origin, Vec3 direction)
{
    if (spread > 0)
        direction += Random().InsideUnitSphere() * std::tan(Radians(spread));
    const std::optional<RayHit> hit = Physics::Raycast(origin, direction, range, Victims());
    if (!hit)
        return;
    if (const Ref<DamageReceiver> victim = ReceiverOf(hit->collider->Owner()))
        Hurt(victim, damage, hit->point, false);
    if (impact) {
        impact->Owner().SetPosition(hit->point);
        impact->Play();
    }
}

void Gun::Reload()
{
    if (loaded < clipSize && Reserve() > 0 && !IsReloading())
        Start("Reload", ReloadSlowly());
}

Routine Gun::ReloadSlowly()
{
    Animate(Motion::Reload);
    onReload.Fire();
    co_await Seconds(reloadTime);
    // Rounds leave the pouch only after the wait, so a reload that is stopped costs none. With 5
    // of 12 loaded and 4 in the pouch, it asks for 7, gets 4 and ends at 9.
    const Ref<AmmoPouch> pouch = Pouch();
    loaded = pouch ? loaded + pouch->TakeAmmo(ammoId, clipSize - loaded) : clipSize;
}

void Gun::Refill()
{
    // Left running, the routine would keep the full gun from firing until its wait ended.
    StopRoutine("Reload");
    loaded = clipSize;
}

int Gun::Reserve() const
{
    const Ref<AmmoPouch> pouch = Pouch();
    return pouch ? pouch->AmountOf(ammoId) : clipSize;
}

Ref<AmmoPouch> Gun::Pouch() const
{
    return Owner().GetInParents<AmmoPouch>();
}

}  // namespace Quorvath
