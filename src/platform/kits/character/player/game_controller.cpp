/*
 * Brings a dead character back: HandleDeath starts a timed routine that moves it to the spawn
 * point, resets its health and then tells the listeners.
 */
#include "platform/kits/character/player/game_controller.h"

#include "platform/kits/character/player/player_controller.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(GameController, PRIORITY(-100), FIELDS(spawnPoint, currentPlayer, respawnDelay, onRespawn),
        OPERATIONS(HandleDeath));

void GameController::OnCreate()
{
    instance = this;
    if (const Ref<PlayerController> player = Find<PlayerController>(); player && !currentPlayer)
        currentPlayer = player->Owner();
}

void GameController::HandleDeath(Ref<Object> character)
{
    Restart("Respawn", Respawn(character));
}

Routine GameController::Respawn(Ref<Object> character)
{
    co_await Seconds(respawnDelay);
    // The move and the reset come before the callback, whose listeners thus find the character in
    // place.
    if (spawnPoint)
        character->SetPositionAndRotation(spawnPoint->Position(), spawnPoint->Rotation());
    character->Get<Health>()->ResetHealth();
    onRespawn.Fire(character);
}

}  // namespace Quorvath
