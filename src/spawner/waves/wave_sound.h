#pragma once

#include "spawner/global/eldrith_global.h"

namespace Quorvath {

/// The one-shot sounds of the waves and levels, played at the world origin through the spawner's global services.
class WaveSound {
public:
    /// A sound heard alike wherever the listener is.
    static SoundData Flat(const Ref<AudioClip>& clip);
    /// Nothing without a clip.
    static void PlayFlat(const Ref<AudioClip>& clip);
    /// A designer's sound, routed to `group`; nothing without a clip.
    static void Play(const AudioClipInfo& clipInfo, const Ref<MixerGroup>& group);

private:
    static void Play(const SoundData& sound);
};

}  // namespace Quorvath
