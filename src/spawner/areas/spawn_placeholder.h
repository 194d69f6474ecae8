#pragma once

#include <optional>

#include "platform/scene/component.h"
#include "spawner/data/spawn_data.h"

namespace Quorvath {

/// Stands in for a spawn until its place is out of the player's view, then has the real object made there; dropped
/// when the player leaves it far behind.
class SpawnPlaceholder : public Component {
public:
    /// The request it stands for; none while it is pooled.
    std::optional<Quorvath::SpawnData> _spawnData;
    bool _spawned = false;
    /// The margin of the view test, as a fraction of the view's width and height.
    float _tolerance = 0.3f;
    float _minOcclusion = -0.3f;
    float _maxOcclusion = 1.3f;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::optional<Quorvath::SpawnData>& SpawnData() const { return _spawnData; }
    void SetSpawnData(Quorvath::SpawnData spawnData) { _spawnData = std::move(spawnData); }
    bool Spawned() const { return _spawned; }
    /// Ready for reuse: nothing spawned.
    void ResetToDefault();
    /// Asks for the real object once, then hands the placeholder back.
    void SpawnInstance();

private:
    Routine ViewCheck();
    Routine RangeCheck();
    bool IsInView() const;
};

}  // namespace Quorvath
