#pragma once

#include <vector>

#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Makes the player at one of a list of spawn points after a delay, and makes it afresh after every death.
class PlayerSpawner : public Component {
public:
    static constexpr float CameraLift = 1;

    Ref<Object> _playerPrefab;
    std::vector<Ref<Object>> _spawnPoints;
    /// Seconds between a respawn request and the new player.
    float _spawnDelay = 0;
    /// The camera used before the first player exists.
    Ref<Camera> _initialCamera;
    /// Picks a spawn point at random in place of the fixed one.
    bool _randomizeSpawnPoint = false;
    /// The fixed spawn point, from 0.
    int _spawnPointIndex = 0;
    Ref<Object> _playerInstance;
    /// The spawn point of the pending respawn.
    int _currSpawnPoint = 0;

    /// The scene's respawner; the first one made.
    static inline Ref<PlayerSpawner> Instance;

    int spawnPointIndex() const { return _spawnPointIndex; }
    void SetSpawnPointIndex(int index) { _spawnPointIndex = index; }

    void OnCreate() override;
    void OnStart() override;

    /// Makes the player at the chosen spawn point after the delay; a spawn point that does not exist is an error.
    void Respawn();

private:
    Routine SpawnPlayer();
};

/// Marks the player template, and asks the scene's respawner for a new player when the player dies.
class PlayerSpawn : public Component {
public:
    /// Bound in the scene to the player's death.
    void OnPlayerDeath();
};

}  // namespace Quorvath
