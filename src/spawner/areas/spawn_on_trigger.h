#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class FlexCollider;

/// Spawns one template at a point when an object with the chosen tag walks into its trigger, once until re-armed.
class SpawnOnTrigger : public Component {
public:
    Ref<Object> _spawnPrefab;
    std::string _triggerTag = "Player";
    float _triggerRange = 4;
    float _spawnDelay = 0;
    /// The component's own object when empty.
    Ref<Object> _spawnPos;
    /// How many instances the template's pool is prepared for.
    int _populationCap = 10;
    Callbacks<> _onSpawnEventHandler;
    Ref<FlexCollider> _collider;
    bool _isTriggered = false;

    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;

    float TriggerRange() const { return _triggerRange; }
    bool IsTriggered() const { return _isTriggered; }
    /// False arms the trigger again, true disarms it.
    void SetIsTriggered(bool value);

private:
    Routine SpawnAfterDelay();
};

}  // namespace Quorvath
