#pragma once

#include "spawner/spawned/spawnable.h"

namespace Quorvath {

class CombatAi;

/// The spawnable of an enemy that the character kit's state machine drives: it stays while it fights, and comes back
/// from its pool healed and calm.
class Spawnable_FSMAI : public Spawnable {
public:
    /// Found on the object at creation.
    Ref<CombatAi> _aiSystem;

    void OnCreate() override;
    void OnSpawned() override;
    void OnDespawned() override;
    /// False while the AI fights; true for an object without one.
    bool AllowDespawn() override;

private:
    friend Reflection<Spawnable_FSMAI>;

    Routine RestoreExtraAIData();
};

}  // namespace Quorvath
