#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class WaveSpawner;

/// Makes a wave harder as it keeps completing: larger quotas, and further items switched on.
class WaveEscalation : public Component {
public:
    /// Completions between two items switched on.
    int _daysToEnable = 3;
    /// Completions between two escalations.
    int _daysToEscalate = 1;
    int _escalatePercentage = 100;
    Ref<WaveSpawner> _waveSpawner;
    /// The next item to switch on.
    int _waveIndex = 1;
    int _dayCount = 0;

    void OnCreate() override;

    /// For the wave's completed callbacks.
    void OnWaveCompleted();
};

}  // namespace Quorvath
