#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_spawn_events.h"

namespace Quorvath {

class EldrithSpawner;

/// Hands a dead spawned character back to the world spawner after a delay.
class DespawnOnDeath : public Component, public ISpawnEvents {
public:
    Ref<EldrithSpawner> _eldrithSpawner;
    float delayTime = 0;

    void OnStart() override;

    void DelayedDespawn();
    void OnDeathDespawn();

    void OnSpawned() override {}
    void OnDespawned() override;
};

}  // namespace Quorvath
