/*
 * Keeps the time of the voices that sources add, and works out how loud each one is. Run drops
 * voices that have lost their source or clip, moves the others on in real time, and then removes
 * those that have ended or died away. Loudness has no part in this, so an inaudible voice ends
 * when an audible one would.
 */
#include "platform/audio/mixer.h"

#include "platform/render/camera.h"

namespace Quorvath {
namespace {

/// Falls with the distance, as sound does, and over the last stretch to nothing.
float Attenuation(const AudioSource& source, float distance)
{
    constexpr float FadeFrom = 0.75f;
    if (distance <= source.minDistance)
        return 1;
    // With distances of 1 and 5 the fade starts at 4; at 4.5 the result is 1 / 4.5 * 0.5, about
    // 0.11.
    const float fadeStart = Lerp(source.minDistance, source.maxDistance, FadeFrom);
    const float fade = distance < source.maxDistance ? 1 - InverseLerp(fadeStart, source.maxDistance, distance) : 0;
    return Clamp01(source.minDistance / distance) * fade;
}

}  // namespace

float Voice::GainAt(Vec3 listener) const
{
    if (source->mute)
        return 0;
    const float reach =
        Lerp(1, Attenuation(*source, Distance(listener, source->Owner().Position())), source->spatialBlend);
    const float fade = IsFading() ? fadeLeft / FadeTime : 1;
    return Clamp01(Clamp01(source->volume) * volumeScale) * reach * fade *
           (source->outputGroup ? source->outputGroup->Gain() : 1);
}

Pose Mixer::ListenerPose()
{
    if (const Ref<AudioListener> listener = Find<AudioListener>(); listener && listener->IsRunning())
        return listener->Owner().WorldPose();
    const Ref<Camera> camera = Camera::Shown();
    return camera ? camera->Owner().WorldPose() : Pose();
}

void Mixer::Run(Pass /*pass*/)
{
    // Has to come first, because the steps below follow source and clip without a test.
    std::erase_if(voices_, [](const Voice& voice) { return !voice.source || !voice.clip; });
    for (Voice& voice : voices_) {
        // A host starts a voice after the frame in which it began, and from its beginning.
        if (!voice.isPaused && voice.firstFrame != Time::Frame())
            voice.time += Time::RealDelta() * std::abs(voice.source->pitch);
        if (voice.IsFading())
            voice.fadeLeft = std::max(voice.fadeLeft - Time::RealDelta(), 0.0f);
        if (voice.Loops() && voice.clip->length > 0)
            voice.time = Repeat(voice.time, voice.clip->length);
    }
    // The fade is held at exactly 0 when it runs out, so the comparison meets it, while -1 marks a
    // voice that is not fading.
    std::erase_if(voices_, [](const Voice& voice) {
        return (!voice.Loops() && !(voice.time < voice.clip->length)) || voice.fadeLeft == 0;
    });
}

void Mixer::Add(Voice voice)
{
    voice.id = ++lastId_;
    voice.firstFrame = Time::Frame();
    if (voice.clip && voice.source && voice.source->IsRunning())
        voices_.push_back(voice);
}

}  // namespace Quorvath
