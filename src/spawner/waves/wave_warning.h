#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;

/// A warning sound as a wave starts, and a second sound a moment later.
class WaveWarning : public Component {
public:
    Ref<AudioClip> _warningSound;
    float _waveDelay = 0;
    Ref<AudioClip> _waveStartSound;

    void OnWaveStarted();
    void WaveStartSound();
};

}  // namespace Quorvath
