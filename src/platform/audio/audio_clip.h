#pragma once

#include <string>

#include "platform/scene/asset.h"

namespace Quorvath {

/// A sound. One without a file is silent for its length.
class AudioClip : public Asset {
public:
    /// A WAV file below the content's "sounds" folder, without the extension.
    std::string file;
    /// In seconds; taken from the file.
    float length = 0;

    void AfterLoad();
    std::string FilePath() const;
};

/// A fader that several sources play through.
class MixerGroup : public Asset {
public:
    float volume = 1;
    bool mute = false;

    float Gain() const { return mute ? 0 : Clamp01(volume); }
};

}  // namespace Quorvath
