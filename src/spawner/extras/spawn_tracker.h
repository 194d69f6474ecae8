#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_spawn_events.h"

namespace Quorvath {

/// Counts its spawned object on the scene's spawn display while it lives, and adds its points to the score when it
/// dies.
class SpawnTracker : public Component, public ISpawnEvents {
public:
    int _pointsValue = 0;
    bool _hasDied = false;

    void OnSpawned() override;
    void OnDespawned() override;
    /// Bound in the scene to the object's death.
    void OnDeath();
};

}  // namespace Quorvath
