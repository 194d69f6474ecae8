#pragma once

#include <string>

#include "platform/audio/audio_clip.h"

namespace Quorvath {

/// One one-shot sound to play at a point.
struct SoundData {
    Ref<MixerGroup> outputAudioMixerGroup;
    bool soundIs3D = true;
    float soundVolume = 1;
    float soundMinRange = 1;
    float soundMaxRange = 30;
    Ref<AudioClip> audioClip;
    /// Not read.
    std::string audioClipName;
};

/// A sound that a designer sets on a component.
struct AudioClipInfo {
    Ref<AudioClip> clip;
    float volume = 1;
    bool is3D = true;
    float minRange = 3;
    float maxRange = 30;
};

}  // namespace Quorvath
