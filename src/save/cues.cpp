/*
 * Small helpers that act on a reference only when it is set, so that callers can leave optional
 * objects, labels, animators and sounds empty.
 */
#include "save/cues.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/controls/generic_input.h"
#include "platform/ui/text.h"

namespace Quorvath {

void ShowIfSet(Ref<Object> object, bool shown)
{
    if (object)
        object->SetActive(shown);
}

void WriteIfSet(Ref<Text> label, std::string_view text)
{
    if (label)
        label->SetText(text);
}

void PlayIfSet(Ref<Animator> animator, std::string_view state)
{
    if (animator)
        animator->Play(state);
}

void PlayIfSet(Ref<Animator> animator, Ref<AnimationClip> clip)
{
    // The clip's name serves as the name of the state to play.
    if (clip)
        PlayIfSet(animator, clip->name);
}

float LengthOf(Ref<AnimationClip> clip)
{
    return clip ? clip->length : 0;
}

void PlayAtSourceVolume(Ref<AudioSource> source, Ref<AudioClip> clip)
{
    if (source)
        source->PlayOneShot(clip, source->volume);
}

bool TakeRelease(const GenericInput& button, bool& debounce)
{
    // The flag is set only by a release, which then counts once; later ones are ignored until the
    // caller clears it.
    return button.WasReleased() && !std::exchange(debounce, true);
}

std::string_view SwitchText(bool state)
{
    return state ? "True" : "False";
}

}  // namespace Quorvath
