#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FlexCollider;
class WaveSpawner;

/// A trigger of its own that fires a named item of a wave when the player walks in, once the wave has started.
class ActivateWaveTrigger : public Component {
public:
    Ref<WaveSpawner> _waveSpawner;
    std::string _waveItemName;
    float _triggerRadius = 1;
    Ref<FlexCollider> _collider;
    bool _isTriggered = false;

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine EnableWhenWaveStarts();
};

}  // namespace Quorvath
