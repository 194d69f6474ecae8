#pragma once

#include "platform/animation/rig.h"
#include "platform/scene/census.h"

namespace Quorvath {

/// Plays one clip at a time, by name, without a state machine.
class ClipPlayer : public Counted<ClipPlayer> {
public:
    std::vector<Ref<AnimationClip>> clips;
    /// Plays the first clip whenever it is enabled.
    bool playOnEnable = false;

    /// From its beginning. An unknown clip is a warning, and changes nothing.
    void Play(std::string_view clip);
    /// Leaves the objects as they stand.
    void Stop() { playing_ = nullptr; }
    bool IsPlaying() const { return static_cast<bool>(playing_); }

    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<AnimationClip> playing_;
    float time_ = 0;
    Rig rig_;
};

}  // namespace Quorvath
