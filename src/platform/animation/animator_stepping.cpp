/*
 * Moves an animator on by one step and poses its objects. For each layer, Advance follows at most
 * one transition, moves the playing times and sends the clip's events. Only then does it write a
 * single pose for all layers, and only if something marked it as stale. Inverse kinematics comes
 * last, because it works on the finished pose.
 */
#include "platform/animation/animator.h"

namespace Quorvath {

void Animator::Advance(float seconds)
{
    const float scaled = seconds * speed;
    // Time never runs backwards: a negative or non-finite step becomes 0, which still lets
    // transitions be followed.
    const float step = std::isfinite(scaled) ? std::max(scaled, 0.0f) : 0;
    // An event may lead to anything, so each layer is looked up afresh.
    for (int index = 0; index < LayerCount(); ++index) {
        const AnimatorLayer& layer = At(controller->AllLayers(), index);
        LayerPlay& play = At(plays_, index);
        FollowTransitions(layer, play);
        // Read after the transitions, since a switch sets the time back to 0 and the new clip's
        // events count from there.
        const float before = play.current.time;
        Step(layer, play, step);
        if (const AnimationClip* clip = layer.ClipOf(play.current.state); clip && play.weight > 0)
            clip->SendEvents(Owner(), before, play.current.time);
    }

    ik.Undo();
    // An event may have put in another controller, and ApplyPose needs plays_ to match its layers.
    Prepare();
    if (std::exchange(isPoseStale_, false))
        ApplyPose();
    Owner().Notify(Hook::InverseKinematics, [](Component& component) { component.OnInverseKinematics(0); });
    ik.Apply(Owner());
}

void Animator::Switch(LayerPlay& play, int state, float fade)
{
    // Of two states in mid-fade, the one that shows more goes on fading out.
    if (play.fadeLeft <= play.fade / 2)
        play.previous = play.current;
    play.current = {state};
    play.fade = play.fadeLeft = fade > 0 ? fade : 0;
    isPoseStale_ = true;
}

// The first transition that is due wins, so their order is their priority. Triggers are used up
// only when their transition is taken, and otherwise stay pending.
void Animator::FollowTransitions(const AnimatorLayer& layer, LayerPlay& play)
{
    for (const AnimatorTransition& transition : layer.transitions) {
        if (!IsDue(transition, layer, play.current))
            continue;
        for (const AnimatorCondition& condition : transition.conditions) {
            for (Parameter& parameter : parameters_) {
                if (parameter.isTrigger && parameter.hash == condition.parameter)
                    parameter.value = 0;
            }
        }
        Switch(play, transition.target, transition.fade.value_or(controller->fade));
        return;
    }
}

bool Animator::IsDue(const AnimatorTransition& transition, const AnimatorLayer& layer, const Playhead& playhead) const
{
    // A transition without sources does not lead from its own target, or it would restart that
    // state again and again.
    const bool leadsFromHere =
        transition.sources.empty() ? transition.target != playhead.state : Contains(transition.sources, playhead.state);
    if (!leadsFromHere)
        return false;
    // An exitTime of 1 on a 2 second clip waits until 2 seconds have played. A state without a
    // clip does not wait.
    if (const AnimationClip* clip = layer.ClipOf(playhead.state);
        clip && playhead.time < transition.exitTime * clip->length)
        return false;
    return std::all_of(
        transition.conditions.begin(), transition.conditions.end(),
        [this](const AnimatorCondition& condition) { return condition.Holds(ValueOf(condition.parameter)); });
}

void Animator::Step(const AnimatorLayer& layer, LayerPlay& play, float seconds)
{
    Move(layer, play.current, seconds);
    if (play.fadeLeft > 0) {
        Move(layer, play.previous, seconds);
        play.fadeLeft = std::max(play.fadeLeft - seconds, 0.0f);
        // Also marks the step that ends the fade, so that the new state is written once at its
        // full share.
        isPoseStale_ = true;
    }
}

void Animator::Move(const AnimatorLayer& layer, Playhead& playhead, float seconds)
{
    const AnimationClip* clip = layer.ClipOf(playhead.state);
    if (!clip)
        return;
    // A clip that has played through is written no more, and costs nothing.
    isPoseStale_ |= clip->loop || playhead.time < clip->length;
    const AnimatorState& state = At(layer.states, playhead.state);
    const float factor = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    // The sign is dropped, so a negative speed also plays forwards. A speedParameter that was
    // never set reads as 0 and holds the clip still.
    playhead.time += seconds * std::abs(state.speed * factor);
}

void Animator::ApplyPose()
{
    if (!controller)
        return;
    for (auto [layer, play] : Paired(controller->AllLayers(), plays_)) {
        // Switch sets fade and fadeLeft together, so fade is above 0 here whenever it divides.
        // With 0.1 of 0.4 seconds left, the current clip's share is 0.75.
        const bool isFading = play.fadeLeft > 0;
        rig_.CrossFade(Owner(), isFading ? layer.ClipOf(play.previous.state) : nullptr, play.previous.time,
                       layer.ClipOf(play.current.state), play.current.time,
                       isFading ? 1 - play.fadeLeft / play.fade : 1, play.weight);
    }
    rig_.Apply();
}

}  // namespace Quorvath
