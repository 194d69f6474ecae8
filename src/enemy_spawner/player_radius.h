#pragma once

#include "enemy_spawner/records.h"

namespace Halvenpike {

class vSpawnerSettings;

/// The detection radius around a spawner, a zone or a manual point, and where the player is in relation to it.
class PlayerRadius : public Component {
public:
    std::string TagPlayer = "Player";
    float AIDetectPlayerRadius = 50;
    float PlayerDist = 0;
    bool PlayerInArea = false;

protected:
    /// The controller whose settings and events this shares.
    virtual vSpawnerSettings& Controller() = 0;
    /// Comes before the controller's event.
    virtual void OnPlayerCrossed() {}

    /// Logs a warning when there is none.
    Ref<Object> FindPlayer() const;
    void Track(const Object& player);
};

/// Tells a controller when the player comes near one of its manual spawn points, or leaves it.
class vManualPosition : public PlayerRadius {
public:
    Ref<vSpawnerSettings> AISpawner;

    void OnFrame() override;

private:
    vSpawnerSettings& Controller() override { return *AISpawner; }
    void OnPlayerCrossed() override;
};

}  // namespace Halvenpike
