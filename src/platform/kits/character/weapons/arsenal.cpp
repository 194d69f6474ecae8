/*
 * Keeps a chosen weapon and a drawn flag, and makes the weapon objects match them. Select and
 * SetDrawn change these and end in Show, which switches the objects and fires onChanged. GunInHand
 * and MeleeInHand work out their answers from the same two values on each call.
 */
#include "platform/kits/character/weapons/arsenal.h"

#include "platform/kits/character/inventory/backpack.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/kits/character/weapons/melee_weapon.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Arsenal, PRIORITY(-10),
        FIELDS(weapons, selected, startsDrawn, allowsLockOnWithGuns, allowsLockOnForMelee, onChanged),
        OPERATIONS(GunInHand, MeleeInHand, IsDrawn, SetDrawn, Select, SelectNext, ReloadAll, ResetAim));

void Arsenal::OnCreate()
{
    if (weapons.empty()) {
        // Inactive objects count too, since a weapon that is put away sits on one.
        weapons = Owner().GetAllInChildren<Weapon>(Inactive::Include);
        // The bare hands stay out of the list: they are what an empty selection means.
        RemoveFirst(weapons, Ref<Weapon>(Owner().Get<MeleeWeapon>()));
    }
    if (!selected)
        selected = UsableAfter(-1);
    isDrawn_ = startsDrawn;
    Show();
}

Ref<Gun> Arsenal::GunInHand() const
{
    return isDrawn_ ? selected.As<Gun>() : nullptr;
}

Ref<MeleeWeapon> Arsenal::MeleeInHand() const
{
    const Ref<MeleeWeapon> drawn = isDrawn_ ? selected.As<MeleeWeapon>() : nullptr;
    return drawn ? drawn : Owner().Get<MeleeWeapon>();
}

bool Arsenal::IsUsable(const Weapon& weapon) const
{
    const Ref<Backpack> backpack = Owner().Get<Backpack>();
    return !weapon.item || !backpack || backpack->AmountOf(weapon.item->id) > 0;
}

Ref<Weapon> Arsenal::UsableAfter(int index) const
{
    // An index of -1 starts at the front. With three weapons, index 2 starts at the end and finds
    // nothing.
    const auto found = std::find_if(weapons.begin() + (index + 1), weapons.end(),
                                    [this](const Ref<Weapon>& weapon) { return weapon && IsUsable(*weapon); });
    return found == weapons.end() ? nullptr : *found;
}

void Arsenal::SetDrawn(bool drawn)
{
    if (drawn && !selected)
        selected = UsableAfter(-1);
    isDrawn_ = drawn;
    Show();
}

void Arsenal::Select(Ref<Weapon> weapon)
{
    selected = weapon;
    Show();
}

void Arsenal::SelectNext()
{
    // Past the last weapon the selection becomes empty, so IsDrawn is false and the next call goes
    // to SetDrawn, which picks the first usable weapon again.
    if (IsDrawn())
        Select(UsableAfter(IndexOf(weapons, selected)));
    else
        SetDrawn(true);
}

void Arsenal::Show()
{
    ResetAim();
    // A weapon on the character's own object is skipped, as switching that object off would switch
    // off the character.
    for (const Ref<Weapon>& weapon : weapons)
        if (weapon && &weapon->Owner() != &Owner())
            weapon->Owner().SetActive(isDrawn_ && weapon == selected);
    onChanged.Fire();
}

void Arsenal::ReloadAll()
{
    for (const Ref<Weapon>& weapon : weapons)
        if (const Ref<Gun> gun = weapon.As<Gun>())
            gun->Refill();
}

void Arsenal::AimAt(Vec3 point)
{
    const Ref<Gun> gun = GunInHand();
    if (!gun || &gun->Owner() == &Owner())
        return;
    // The resting rotation is stored only on the first call; later calls would store one that is
    // already turned.
    if (!aimed_) {
        aimed_ = gun->Owner();
        restingAim_ = aimed_->LocalRotation();
    }
    aimed_->LookAt(point);
}

void Arsenal::ResetAim()
{
    if (aimed_)
        std::exchange(aimed_, nullptr)->SetLocalRotation(restingAim_);
}

}  // namespace Quorvath
