/*
 * Two small reactions to the player: one logs a line when asked while the player is aiming, the
 * other requests an attack on each trigger callback for a collider tagged as the player.
 */
#include "game/characters/reactions.h"

#include "game/tags.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/character/player/shooter_input.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(DetectPlayerCurrentWeapon, FIELDS(Player, _playerWeapon), OPERATIONS(PlayerAimingToScare));
REFLECT(CrocodileAttack, FIELDS(crocodileCombatComponent), OPERATIONS(CrocodilePlayerAttack));

void DetectPlayerCurrentWeapon::OnStart()
{
    // Player has to be assigned before this component starts.
    _playerWeapon = Player->Get<ShooterInput>();
}

void DetectPlayerCurrentWeapon::PlayerAimingToScare()
{
    if (_playerWeapon->IsAiming())
        Log::Info("PlayerAimingToScare");
}

void CrocodileAttack::CrocodilePlayerAttack()
{
    crocodileCombatComponent->Attack();
}

void CrocodileAttack::OnTriggerStay(Collider& other)
{
    if (other.Owner().HasTag(Tag::Player))
        CrocodilePlayerAttack();
}

}  // namespace Quorvath
