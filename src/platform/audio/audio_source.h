#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Plays its clip, and any number of one-shots over it, in real time. It starts nothing unless it is running; switched
/// off, it lets its one-shots play out and its clip die away.
class AudioSource : public Component {
public:
    Ref<AudioClip> clip;
    Ref<MixerGroup> outputGroup;
    float volume = 1;
    /// Also the speed.
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    /// From 0, the same everywhere, to 1, heard from where the object is.
    float spatialBlend = 0;
    /// At full volume within the first, and silent beyond the second.
    float minDistance = 1;
    float maxDistance = 500;

    void SetVolume(float newVolume) { volume = newVolume; }
    /// Plays `clip` from its beginning.
    void Play();
    /// An empty clip is passed over.
    void PlayOneShot(Ref<AudioClip> sound, float volumeScale = 1);
    /// These three reach the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// Whether the clip or a one-shot is sounding; false while paused.
    bool IsPlaying() const;
    bool IsPaused() const;
    /// Seconds into `clip`.
    float PlaybackTime() const;

    void OnEnable() override;
    void OnDisable() override;
};

/// The ears. Without a running one, the game is heard from the camera that the screen shows.
class AudioListener : public Component {};

}  // namespace Quorvath
