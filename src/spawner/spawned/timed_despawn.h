#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_spawn_events.h"

namespace Quorvath {

/// Takes its object out of the world a fixed time after it appears.
class TimedDespawn : public Component, public ISpawnEvents {
public:
    float _despwnTime = 0;
    bool _spawned = false;

    void OnStart() override;
    void OnSpawned() override;
    /// An object handed back by other means forgets its time, which would otherwise hand it back a second time.
    void OnDespawned() override;

    /// Destroys an object placed in the scene; a pooled one leaves through its spawnable or the global services.
    void Despawn();

private:
    friend Reflection<TimedDespawn>;
};

}  // namespace Quorvath
