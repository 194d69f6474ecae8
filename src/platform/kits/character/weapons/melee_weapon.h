#pragma once

#include "platform/kits/character/weapons/weapon.h"

namespace Quorvath {

/// Fists, jaws or a club: hurts what stands in front of its wielder.
class MeleeWeapon : public Weapon {
public:
    float reach = 1.6f;
    /// Seconds from the start of a blow to its hit.
    float windUp = 0.2f;
    /// A strong blow hurts, and takes, this many times as much, and knocks down.
    float strongFactor = 2;

    /// False while it is not ready. `force` strikes even then.
    bool Strike(bool strong, bool force = false);

private:
    Routine Swing(bool strong);
    void Hit(bool strong);
};

}  // namespace Quorvath
