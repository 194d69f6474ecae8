/*
 * Passes a spawn point on to the game controller, which StartInit looks for when autoFind is on
 * and none is set.
 */
#include "world/lives/spawn_control.h"

#include "platform/kits/character/player/game_controller.h"
#include "platform/reflect/reflect.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vSpawnControl, FIELDS(useDebug, autoFind, spawnPoint, gameCont),
        OPERATIONS(StartInit, SpawnPoint_Set, SpawnPoint_Update));

void vSpawnControl::StartInit()
{
    if (autoFind && !gameCont)
        Start("GameCont_FindBuff", CatchGameController(gameCont));
}

void vSpawnControl::SpawnPoint_Set(Ref<Object> newSpawnPoint)
{
    // Without a controller the point is dropped, not kept for later.
    if (gameCont)
        gameCont->spawnPoint = newSpawnPoint;
}

}  // namespace Quorvath
