#pragma once

#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// One clip that is sounding or paused.
struct Voice {
    /// Seconds over which the clip of a source that is switched off dies away.
    static constexpr float FadeTime = 0.15f;

    /// Never used again.
    std::uint64_t id = 0;
    Ref<AudioSource> source;
    Ref<AudioClip> clip;
    float volumeScale = 1;
    bool isOneShot = false;
    bool isPaused = false;
    float time = 0;
    /// The frame in which it began, and in which it has not yet sounded.
    std::int64_t firstFrame = 0;
    /// Seconds left until it falls silent; below 0 it is not dying away.
    float fadeLeft = -1;

    bool Loops() const { return !isOneShot && source->loop; }
    bool IsFading() const { return fadeLeft >= 0; }
    /// How loud it is for a listener at that place, from 0 to 1.
    float GainAt(Vec3 listener) const;
};

/// Everything that is playing. A host sounds the loudest voices; the others keep time in silence.
class Mixer : public Service {
public:
    /// How many voices can be heard at once.
    static constexpr int RealVoiceCount = 32;

    Mixer() : Service({Pass::Audio}) {}

    static Mixer& Get() { return Engine::Get<Mixer>(); }
    static Pose ListenerPose();

    /// Oldest first.
    const std::vector<Voice>& Voices() const { return voices_; }

private:
    friend AudioSource;

    void Run(Pass pass) override;
    void Add(Voice voice);

    std::vector<Voice> voices_;
    std::uint64_t lastId_ = 0;
};

}  // namespace Quorvath
