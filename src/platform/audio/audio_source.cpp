/*
 * Turns the calls on a source into changes to the mixer's list of voices. A source keeps no
 * playing state of its own: starting a sound adds a voice that points back to it, and later calls
 * search the list for such voices. The flag isOneShot tells its own clip from the sounds played
 * over it.
 */
#include "platform/audio/audio_source.h"

#include "platform/audio/mixer.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

template <class Test>
const Voice* FindVoice(const AudioSource& source, Test test)
{
    for (const Voice& voice : Mixer::Get().Voices()) {
        if (voice.source.Get() == &source && test(voice))
            return &voice;
    }
    return nullptr;
}

void SetPaused(std::vector<Voice>& voices, const AudioSource& source, bool isPaused)
{
    for (Voice& voice : voices) {
        if (voice.source.Get() == &source)
            voice.isPaused = isPaused;
    }
}

}  // namespace

REFLECT(AudioSource,
        FIELDS(clip, outputGroup, volume, pitch, loop, mute, playOnEnable, spatialBlend, minDistance, maxDistance),
        OPERATIONS(SetVolume, Play, PlayOneShot, Stop, Pause, Resume, IsPlaying, IsPaused, PlaybackTime),
        OVERLOAD(PlayOneShot, Ref<AudioClip>));
REFLECT(AudioListener);

void AudioSource::Play()
{
    // Keeps the source's own clip to one voice at a time. The old one goes even when Add then
    // refuses the new one because the source is not running.
    std::erase_if(Mixer::Get().voices_,
                  [this](const Voice& voice) { return voice.source.Get() == this && !voice.isOneShot; });
    Mixer::Get().Add({.source = this, .clip = clip});
}

void AudioSource::PlayOneShot(Ref<AudioClip> sound, float volumeScale)
{
    Mixer::Get().Add({.source = this, .clip = sound, .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Stop()
{
    std::erase_if(Mixer::Get().voices_, [this](const Voice& voice) { return voice.source.Get() == this; });
}

void AudioSource::Pause()
{
    // Only voices that exist now are paused. A one-shot started afterwards sounds, and then
    // IsPlaying and IsPaused are both true.
    SetPaused(Mixer::Get().voices_, *this, true);
}

void AudioSource::Resume()
{
    SetPaused(Mixer::Get().voices_, *this, false);
}

bool AudioSource::IsPlaying() const
{
    return FindVoice(*this, [](const Voice& voice) { return !voice.isPaused; }) != nullptr;
}

bool AudioSource::IsPaused() const
{
    return FindVoice(*this, [](const Voice& voice) { return voice.isPaused; }) != nullptr;
}

float AudioSource::PlaybackTime() const
{
    const Voice* own = FindVoice(*this, [](const Voice& voice) { return !voice.isOneShot; });
    return own ? own->time : 0;
}

void AudioSource::OnEnable()
{
    if (playOnEnable)
        Play();
}

void AudioSource::OnDisable()
{
    // A sound that has begun is heard out, such as a shot whose gun is put away at once. Only the source's own clip
    // ends with it, and dies away rather than clicks.
    for (Voice& voice : Mixer::Get().voices_) {
        // A voice that is already dying away keeps the time it has left, so that the fade does not
        // start over.
        if (voice.source.Get() == this && !voice.isOneShot && !voice.IsFading())
            voice.fadeLeft = Voice::FadeTime;
    }
}

}  // namespace Quorvath
