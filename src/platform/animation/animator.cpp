/*
 * Starts states, answers questions about them and keeps the parameters of an animator. The list
 * plays_ runs parallel to the controller's layers, and Prepare rebuilds it when the controller has
 * changed. Whatever reads plays_ must therefore go through Prepare first, directly or by way of
 * LayerCount or StateOf. Changes that alter what is seen only mark the pose as stale, and Advance
 * writes it later.
 */
#include "platform/animation/animator.h"

#include "platform/animation/animation_pass.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Animator, FIELDS(controller, speed, unscaledTime, manualUpdate, ik),
        OPERATIONS(HasState, LayerCount, LayerWeight, SetLayerWeight, GetFloat, GetInteger, GetBool, SetFloat,
                   SetInteger, SetBool, SetTrigger, ResetTrigger, Advance, StateName, StateHash, NormalizedTime,
                   CrossFade),
        OVERLOAD(Play, std::string), OVERLOAD(Play, std::string, int), OVERLOAD(Play, int, int),
        OVERLOAD(CrossFade, std::string, float), OVERLOAD(StateName), OVERLOAD(StateHash), OVERLOAD(NormalizedTime));

void Animator::Play(int stateHash, int layer)
{
    // Hash 0 fails without a warning, because StateHash returns 0 for a layer that plays nothing
    // and a caller may hand that back.
    if (!Enter(stateHash, 0, layer) && controller && stateHash != 0)
        Log::WriteOnce(Log::Level::Warning, fmt::format("{}: no state has the hash {}", Label(), stateHash));
}

void Animator::CrossFade(std::string_view state, float seconds, int layer)
{
    if (!Enter(AnimatorHash(state), seconds, layer) && controller)
        Log::WriteOnce(Log::Level::Warning, fmt::format("{}: there is no state '{}'", Label(), state));
}

bool Animator::HasState(std::string_view state) const
{
    const auto hasIt = [hash = AnimatorHash(state)](const AnimatorLayer& layer) { return layer.Find(hash) != NoState; };
    return controller && std::any_of(controller->AllLayers().begin(), controller->AllLayers().end(), hasIt);
}

std::string_view Animator::StateName(int layer) const
{
    const AnimatorState* state = StateOf(layer);
    return state ? state->name : std::string_view();
}

int Animator::StateHash(int layer) const
{
    const AnimatorState* state = StateOf(layer);
    return state ? state->hash : 0;
}

float Animator::NormalizedTime(int layer) const
{
    const AnimatorState* state = StateOf(layer);
    if (!state)
        return 0;
    // The playing time is not folded at the clip's end, so 3 seconds into a 2 second clip gives
    // 1.5. A state with no clip, or one of no length, counts as played through.
    return state->clip && state->clip->length > 0 ? At(plays_, layer).current.time / state->clip->length : 1;
}

int Animator::LayerCount() const
{
    Prepare();
    return Count(plays_);
}

float Animator::LayerWeight(int layer) const
{
    Prepare();
    return HasIndex(plays_, layer) ? At(plays_, layer).weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight)
{
    Prepare();
    // Compares the clamped weights, so setting 1.5 on a layer of weight 1 causes no new pose. The
    // |= keeps a mark that was set earlier.
    if (HasIndex(plays_, layer))
        isPoseStale_ |= std::exchange(At(plays_, layer).weight, Clamp01(weight)) != Clamp01(weight);
}

void Animator::OnEnable()
{
    Counted::OnEnable();
    Engine::Get<AnimationPass>();
}

void Animator::OnDisable()
{
    Counted::OnDisable();
    // Disabling the component alone keeps its parameters and states. Once the object is inactive,
    // clearing prepared_ makes the next Prepare put each layer back in its start state.
    if (!Owner().IsActive()) {
        parameters_.clear();
        prepared_ = nullptr;
    }
}

float Animator::ValueOf(int parameter) const
{
    for (const Parameter& known : parameters_) {
        if (known.hash == parameter)
            return known.value;
    }
    return 0;
}

// Replaces the whole record, including isTrigger. A trigger that is then set through SetFloat or
// SetBool becomes a plain value, which transitions no longer use up. A value that is not finite is
// dropped, and the old one stays.
void Animator::Set(Parameter parameter)
{
    if (!std::isfinite(parameter.value))
        return;
    const auto known = std::find_if(parameters_.begin(), parameters_.end(),
                                    [&](const Parameter& other) { return other.hash == parameter.hash; });
    if (known == parameters_.end())
        parameters_.push_back(parameter);
    else
        *known = parameter;
}

void Animator::Prepare() const
{
    if (!controller) {
        plays_.clear();
        // The exchange records the new controller and tests for a change in one step, so the
        // set-up runs once for each change.
        prepared_ = nullptr;
    } else if (std::exchange(prepared_, controller) != controller) {
        plays_.clear();
        isPoseStale_ = false;
        for (const AnimatorLayer& layer : controller->AllLayers()) {
            plays_.push_back({.current = {layer.Find(AnimatorHash(layer.start))}, .weight = Clamp01(layer.weight)});
            isPoseStale_ |= plays_.back().current.state != NoState;
        }
    }
}

const AnimatorState* Animator::StateOf(int layer) const
{
    Prepare();
    if (!HasIndex(plays_, layer) || At(plays_, layer).current.state == NoState)
        return nullptr;
    return &At(At(controller->AllLayers(), layer).states, At(plays_, layer).current.state);
}

// Takes the first layer, from 0 upwards, that has the state and is allowed by `layer`. LayerCount
// also brings plays_ up to date, and is 0 without a controller, so the loop never touches a null
// one.
bool Animator::Enter(int stateHash, float fade, int layer)
{
    for (int index = 0; index < LayerCount(); ++index) {
        const int state = At(controller->AllLayers(), index).Find(stateHash);
        if (state != NoState && (layer == AnyLayer || layer == index)) {
            Switch(At(plays_, index), state, fade);
            return true;
        }
    }
    return false;
}

}  // namespace Quorvath
