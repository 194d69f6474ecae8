#pragma once

#include "platform/kits/character/player/game_controller.h"
#include "platform/kits/character/player/player_controller.h"

namespace Quorvath {

/// The game controller's player, or else the scene's first; empty when there is neither.
inline Ref<Object> CurrentPlayer(Ref<GameController> game)
{
    if (game && game->currentPlayer)
        return game->currentPlayer;
    const Ref<PlayerController> controller = Find<PlayerController>();
    return controller ? Ref<Object>(controller->Owner()) : nullptr;
}

}  // namespace Quorvath
