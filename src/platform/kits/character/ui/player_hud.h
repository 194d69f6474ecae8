#pragma once

#include <array>

#include "platform/scene/component.h"

namespace Quorvath {

class Health;
class Slider;
class Text;
class Weapon;

/// Shows the player's health, weapon and ammunition. Every part is optional.
class PlayerHud : public Component {
public:
    /// Found in the scene when left empty.
    Ref<Health> player;
    Ref<Slider> healthBar;
    Ref<Text> healthText;
    /// The name of the weapon in hand.
    Ref<Text> weaponText;
    /// "12 / 75": the clip and the pouch. Empty without a gun.
    Ref<Text> ammoText;
    /// Active while a gun is in hand.
    Ref<Object> crosshair;

    void OnLateFrame() override;

private:
    void ShowHealth();
    void ShowWeapon();

    int shownHealth_ = -1;
    std::array<int, 2> shownAmmo_{};
    Ref<Weapon> shownWeapon_;
    bool isWeaponShown_ = false;
};

}  // namespace Quorvath
