/*
 * Keeps one clip running on the objects below its owner: Play picks the clip and rewinds, and each
 * Advance poses the objects through the rig and sends the events of the stretch just covered.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/animation_pass.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(ClipPlayer, FIELDS(clips, playOnEnable), OPERATIONS(Play, Stop, IsPlaying));

void ClipPlayer::Play(std::string_view clip)
{
    // Empty entries are passed over, and of two clips with the same name the first is taken.
    const auto found = std::find_if(clips.begin(), clips.end(), [clip](auto& one) { return one && one->name == clip; });
    if (found != clips.end()) {
        playing_ = *found;
        time_ = 0;
    } else if (!clips.empty()) {
        Log::WriteOnce(Log::Level::Warning, fmt::format("{}: there is no clip '{}'", Label(), clip));
    }
}

void ClipPlayer::Advance(float seconds)
{
    if (!playing_)
        return;
    const AnimationClip& clip = *playing_;
    // A step of 0.2 from 0.9 sends the events from 0.9 to 1.1.
    const float before = std::exchange(time_, time_ + seconds);
    if (!clip.loop && time_ > clip.length)
        Stop();
    rig_.Blend(Owner(), clip, time_, 1);
    rig_.Apply();
    clip.SendEvents(Owner(), before, before + seconds);
}

void ClipPlayer::OnEnable()
{
    Counted::OnEnable();
    Engine::Get<AnimationPass>();
    if (playOnEnable)
        Play(At(clips, 0)->name);
}

void ClipPlayer::OnDisable()
{
    Counted::OnDisable();
    Stop();
}

}  // namespace Quorvath
