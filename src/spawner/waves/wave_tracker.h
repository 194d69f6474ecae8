#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;

/// Tells the spawn tracker display about the waves of the wave manager on its object, with sounds.
class WaveTracker : public Component {
public:
    Ref<AudioClip> _waveStartedSound;
    Ref<AudioClip> _waveCompletedSound;
    Ref<AudioClip> _waveItemRepeatStartedSound;
    Ref<AudioClip> _waveItemRepeatCompletedSound;
    /// The messages also go to the engine log.
    bool _debugLog = false;

    void OnWaveStarted();
    void OnWaveComplete();
    void OnWaveItemRepeatStarted();
    void OnWaveItemRepeatComplete();

private:
    void ShowWaveMessage(std::string_view format, const Ref<AudioClip>& sound);
};

}  // namespace Quorvath
