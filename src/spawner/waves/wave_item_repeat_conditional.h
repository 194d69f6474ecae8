#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

struct WaveItemData;

/// Adds extra spawns to an item's pass after every few of its repeats.
class WaveItemRepeatConditional : public Component {
public:
    std::string _waveItemName;
    /// Repeats between two rounds of extras.
    int _repeatInterval = 3;
    Ref<Object> _prefab;
    int _quantity = 1;
    Ref<Object> _spawnOrigin;
    float _spawnRadius = 3;
    int _repeatCount = 0;
    bool _performConditionalSpawning = false;

    void OnCreate() override;

    void OnRepeatCompleteEventHandler(const WaveItemData& item);
    /// Places the extras; only those placed raise the pass's quota.
    void OnSpawningCompleteEventHandler(const WaveItemData& item);
};

}  // namespace Quorvath
