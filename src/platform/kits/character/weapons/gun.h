#pragma once

#include "platform/core/static.h"
#include "platform/kits/character/weapons/weapon.h"

namespace Quorvath {

class AmmoPouch;
class ParticleSystem;

/// A shot, as those nearby hear it.
struct Gunshot {
    Ref<Object> shooter;
    double time = -1;
};

/// A firearm whose shots land at once. It reloads from its wielder's pouch, or without end when there is none.
class Gun : public Weapon {
public:
    static inline Static<Gunshot> latestShot;

    int ammoId = 13;
    /// With 0 it needs no rounds.
    int clipSize = 12;
    /// Rounds in the clip; below 0 it starts full.
    int loaded = -1;
    float reloadTime = 1.2f;
    float range = 80;
    /// Degrees by which a shot may stray.
    float spread = 0;
    /// Keeps firing while the button is held.
    bool isAutomatic = false;
    /// Where shots start; the gun itself when left empty.
    Ref<Object> muzzle;
    Ref<ParticleSystem> flash;
    /// A system of its own, which is moved to where each shot lands.
    Ref<ParticleSystem> impact;
    Callbacks<> onReload;
    /// The trigger was pulled with nothing left to load.
    Callbacks<> onEmpty;

    /// Fires straight ahead of the muzzle. False when it is not ready or is empty, in which case it starts to reload.
    bool Shoot();
    bool ShootAt(Vec3 point);
    /// Does nothing with a full clip or an empty pouch.
    void Reload();
    /// Fills the clip at once.
    void Refill();
    bool IsReloading() const { return HasRoutine("Reload"); }
    /// Its clip holds no round, and it needs them.
    bool IsEmpty() const { return clipSize > 0 && loaded <= 0; }
    /// The rounds in the pouch; a clip's worth without one.
    int Reserve() const;

    void OnCreate() override;

private:
    Routine ReloadSlowly();
    Object& Muzzle() const { return muzzle ? *muzzle : Owner(); }
    Ref<AmmoPouch> Pouch() const;
    bool Fire(Vec3 origin, Vec3 direction);
    void SendBullet(Vec3 origin, Vec3 direction);
};

}  // namespace Quorvath
