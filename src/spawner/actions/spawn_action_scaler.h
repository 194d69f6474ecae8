#pragma once

#include "spawner/actions/base_spawn_action.h"

namespace Quorvath {

/// Grows an object from a small size, and shrinks it while it sinks into the ground. It never marks itself as running
/// and plays every request.
class SpawnAction_Scaler : public BaseSpawnAction {
public:
    /// The uniform scale where growing starts and shrinking ends.
    float _minScale = 0;
    float _scaleUpLength = 2;
    float _scaleDownLength = 2;
    bool _sinkOnDespawn = true;
    float _sinkDistance = 0.5f;
    /// The full local scale, taken from the object as each spawn begins.
    Vec3 _targetScale{1, 1, 1};

    void PerformSpawnAction() override;
    void PerformDespawnAction() override;
    void FinalSpawnState() override;
    void FinalDespawnState() override;
    float GetSpawnActionDuration() override { return _scaleUpLength; }
    float GetDespawnActionDuration() override { return _scaleDownLength; }

private:
    Routine Grow();
    Routine Shrink();
};

}  // namespace Quorvath
