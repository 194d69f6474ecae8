/*
 * Copies the player's health, weapon and ammunition into the interface late in each frame. The
 * texts are written only when a value differs from the one last shown, while the bar and the
 * crosshair are set every time.
 */
#include "platform/kits/character/ui/player_hud.h"

#include "platform/kits/character/inventory/item.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(PlayerHud, FIELDS(player, healthBar, healthText, weaponText, ammoText, crosshair));

void PlayerHud::OnLateFrame()
{
    // Tried again in each frame until a player turns up.
    if (!player)
        player = Find<PlayerController>();
    if (!player)
        return;
    ShowHealth();
    ShowWeapon();
}

void PlayerHud::ShowHealth()
{
    if (healthBar) {
        healthBar->SetMaxValue(static_cast<float>(player->maxHealth));
        healthBar->SetValue(player->currentHealth);
    }
    // Rounded up, so that 0.4 still shows as 1 and not as 0.
    const int health = CeilToInt(player->currentHealth);
    // The value is remembered only if there is a text, so one assigned later is still filled.
    if (healthText && std::exchange(shownHealth_, health) != health)
        healthText->text = std::to_string(health);
}

void PlayerHud::ShowWeapon()
{
    const Ref<Arsenal> arsenal = player->Owner().Get<Arsenal>();
    const Ref<Weapon> weapon = arsenal && arsenal->IsDrawn() ? arsenal->selected : nullptr;
    const Ref<Gun> gun = weapon.As<Gun>();
    // Stays ahead of the early return, since a death changes neither weapon nor ammunition.
    if (crosshair)
        crosshair->SetActive(gun && player->IsRunning() && !player->IsDead());

    const std::array<int, 2> ammo{gun ? gun->loaded : 0, gun ? gun->Reserve() : 0};
    // The flag forces the first pass, in which no weapon and no ammunition would equal the
    // starting values and leave the texts unwritten.
    if (isWeaponShown_ && weapon == shownWeapon_ && ammo == shownAmmo_)
        return;
    isWeaponShown_ = true;
    shownWeapon_ = weapon;
    shownAmmo_ = ammo;
    if (weaponText)
        weaponText->text = !weapon ? "" : weapon->item ? weapon->item->name : weapon->Owner().Name();
    if (ammoText)
        ammoText->text = gun ? fmt::format("{} / {}", ammo[0], ammo[1]) : "";
}

}  // namespace Quorvath
