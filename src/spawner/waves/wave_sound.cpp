/*
 * Builds a sound description from a clip or a designer's settings and hands it to the global
 * services. The two public play calls drop a request without a clip before it reaches the private
 * Play, which alone touches EldrithGlobal.
 */
#include "spawner/waves/wave_sound.h"

namespace Quorvath {

SoundData WaveSound::Flat(const Ref<AudioClip>& clip)
{
    // Only the clip and the 3D flag are set; volume, ranges and mixer group keep SoundData's
    // defaults.
    SoundData sound;
    sound.soundIs3D = false;
    sound.audioClip = clip;
    return sound;
}

void WaveSound::PlayFlat(const Ref<AudioClip>& clip)
{
    if (clip)
        Play(Flat(clip));
}

void WaveSound::Play(const AudioClipInfo& clipInfo, const Ref<MixerGroup>& group)
{
    if (!clipInfo.clip)
        return;
    SoundData sound;
    sound.outputAudioMixerGroup = group;
    sound.soundIs3D = clipInfo.is3D;
    sound.soundVolume = clipInfo.volume;
    sound.soundMinRange = clipInfo.minRange;
    sound.soundMaxRange = clipInfo.maxRange;
    sound.audioClip = clipInfo.clip;
    Play(sound);
}

void WaveSound::Play(const SoundData& sound)
{
    // A scene without the global services is silent.
    if (EldrithGlobal::Instance)
        EldrithGlobal::Instance->PlaySound(sound, Vec3{});
}

}  // namespace Quorvath
