#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FlexCollider;
class WaveSpawner;

/// The trigger of one wave item, on an object of its own below the item's origin.
class WaveTrigger : public Component {
public:
    Ref<FlexCollider> _collider;
    bool _isTriggered = false;
    bool _isValid = true;
    bool _is3D = true;
    Ref<WaveSpawner> _waveSpawner;
    /// The item, found in the wave spawner by its GUID.
    std::string _waveItemGuid;

    void SetWaveSpawner(Ref<WaveSpawner> spawner, std::string itemGuid);
    /// A collider for the items whose trigger waits for the player.
    void CreateTrigger();
    /// Fires at once for an `Auto` item; otherwise waits for the player.
    void EnableCollider();
    void DisableCollider();
    void PerformTrigger();
    void ResetTrigger() { _isTriggered = false; }
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace Quorvath
