#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Knows the player and the place where the player comes back to life.
class GameController : public Component {
public:
    static inline Ref<GameController> instance;

    /// Without one, the player comes back on the spot.
    Ref<Object> spawnPoint;
    /// Found in the scene when left empty.
    Ref<Object> currentPlayer;
    float respawnDelay = 4;
    Callbacks<Ref<Object>> onRespawn;

    /// Revives a dead character at the spawn point after the delay.
    void HandleDeath(Ref<Object> character);

    void OnCreate() override;

private:
    Routine Respawn(Ref<Object> character);
};

}  // namespace Quorvath
