#pragma once

#include "platform/audio/audio_source.h"

namespace Quorvath {

/// Plays whichever sound a binding hands it.
class SimpleAudio : public Component {
public:
    Ref<AudioSource> audSource;
    float audVol = 0;

    void Audio_Play(Ref<AudioClip> clip);
};

}  // namespace Quorvath
