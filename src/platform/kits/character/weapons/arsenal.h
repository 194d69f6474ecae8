#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

class Gun;
class MeleeWeapon;
class Weapon;

/// The weapons on the objects below a character, of which one at a time is in hand. A melee weapon on the character's
/// own object is its bare hands.
class Arsenal : public Component {
public:
    /// Found below the object when left empty.
    std::vector<Ref<Weapon>> weapons;
    /// The chosen weapon, drawn or not; the first usable one when left empty.
    Ref<Weapon> selected;
    bool startsDrawn = true;
    /// Lock-on works with a gun in hand.
    bool allowsLockOnWithGuns = true;
    /// Lock-on works without one.
    bool allowsLockOnForMelee = true;
    /// Another weapon was chosen, drawn or put away.
    Callbacks<> onChanged;

    /// Empty while no gun is drawn.
    Ref<Gun> GunInHand() const;
    /// The drawn melee weapon, or else the bare hands.
    Ref<MeleeWeapon> MeleeInHand() const;
    bool IsDrawn() const { return isDrawn_ && selected; }

    bool IsUsable(const Weapon& weapon) const;

    void SetDrawn(bool drawn);
    /// An empty reference chooses the bare hands.
    void Select(Ref<Weapon> weapon);
    /// Draws the chosen weapon if it is put away, or else the next usable one. After the last come the bare hands.
    void SelectNext();
    /// Fills every gun at once.
    void ReloadAll();
    /// Points the gun in hand straight ahead again.
    void ResetAim();
    /// Turns the gun in hand toward a point.
    void AimAt(Vec3 point);

    void OnCreate() override;

private:
    Ref<Weapon> UsableAfter(int index) const;
    void Show();

    bool isDrawn_ = false;
    /// The gun that AimAt has turned, and how it sat before.
    Ref<Object> aimed_;
    Quat restingAim_;
};

}  // namespace Quorvath
