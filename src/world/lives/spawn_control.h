#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class GameController;

/// Tells the game controller where the player comes back to life.
class vSpawnControl : public Component {
public:
    bool useDebug = false;
    bool autoFind = false;
    Ref<Object> spawnPoint;
    Ref<GameController> gameCont;

    void OnStart() override { StartInit(); }

    void StartInit();
    void SpawnPoint_Set(Ref<Object> newSpawnPoint);
    void SpawnPoint_Update() { SpawnPoint_Set(spawnPoint); }
};

}  // namespace Quorvath
