#pragma once

#include <string_view>

#include "platform/scene/component.h"

// The small steps that the HUD, the world's objects and the menus all take. Each passes over an empty reference, so
// they are for the references that a designer may leave out.
namespace Quorvath {

class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Text;
struct GenericInput;

void ShowIfSet(Ref<Object> object, bool shown);
void WriteIfSet(Ref<Text> label, std::string_view text);

void PlayIfSet(Ref<Animator> animator, std::string_view state);
/// Plays the state that is named like the clip.
void PlayIfSet(Ref<Animator> animator, Ref<AnimationClip> clip);
/// 0 without a clip.
float LengthOf(Ref<AnimationClip> clip);

/// Plays a clip once, scaled by the source's own volume.
void PlayAtSourceVolume(Ref<AudioSource> source, Ref<AudioClip> clip);

/// True when the button was let go in this frame and `debounce` was clear; it is then set.
bool TakeRelease(const GenericInput& button, bool& debounce);

/// "True" or "False", as the log writes a switch.
std::string_view SwitchText(bool state);

/// Hides the `highlight` of every entry.
template <class Entries, class Entry>
void HideAll(const Entries& entries, Ref<Object> Entry::*highlight)
{
    for (const Entry& entry : entries)
        ShowIfSet(entry.*highlight, false);
}

/// Shows the `highlight` of entry `number`, counted from 1, and of no other. An empty list is passed over.
template <class Entries, class Entry>
void ShowOnly(const Entries& entries, Ref<Object> Entry::*highlight, int number)
{
    HideAll(entries, highlight);
    if (!entries.empty())
        ShowIfSet(Slot(entries, number).*highlight, true);
}

}  // namespace Quorvath
