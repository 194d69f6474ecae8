/*
 * Prepares a controller for play by replacing the names in its layers with indices and its
 * conditions with parsed tests. AfterLoad puts the controller's own fields in front as layer 0,
 * then resolves each layer separately, so a transition can only lead to a state of its own layer.
 * A name that is not found, or a condition that cannot be read, stops the load with an error
 * instead of failing during play.
 */
#include "platform/animation/animator_controller.h"

#include <cstdlib>

#include "platform/core/text.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/component.h"

namespace Quorvath {
namespace {

int Require(const AnimatorLayer& layer, const std::string& state)
{
    const int index = layer.Find(AnimatorHash(state));
    if (index == NoState)
        throw GameError(fmt::format("there is no state '{}'", state));
    return index;
}

void NameStates(AnimatorLayer& layer)
{
    // The short form becomes ordinary states before any name is looked up, so `start`, `next` and
    // transitions can refer to them.
    for (const Ref<AnimationClip>& clip : layer.clips)
        layer.states.push_back({.clip = clip});
    for (AnimatorState& state : layer.states) {
        // A state without a name must have a clip to take it from.
        if (state.name.empty())
            state.name = state.clip->name;
        state.hash = AnimatorHash(state.name);
    }
}

void Resolve(AnimatorLayer& layer)
{
    NameStates(layer);
    if (!layer.start.empty())
        Require(layer, layer.start);
    for (const AnimatorState& state : layer.states) {
        // `next` becomes a transition that waits for the whole clip. It is added behind the
        // written ones, which therefore win when both are due, and its fade is left out so that
        // the controller's applies.
        if (!state.next.empty())
            layer.transitions.push_back({.from = {state.name}, .to = state.next, .exitTime = 1});
    }
    for (AnimatorTransition& transition : layer.transitions) {
        transition.target = Require(layer, transition.to);
        for (const std::string& source : transition.from)
            transition.sources.push_back(Require(layer, source));
        for (const std::string& condition : transition.when)
            transition.conditions.push_back(AnimatorCondition::Parse(condition));
    }
}

}  // namespace

REFLECT(AnimatorState, FIELDS(name, clip, speed, speedParameter, next));
REFLECT(AnimatorTransition, FIELDS(from, to, when, exitTime, fade));
REFLECT(AnimatorLayer, FIELDS(name, weight, start, clips, states, transitions));
REFLECT(AnimatorController, FIELDS(start, clips, states, transitions, layers, fade));

// "Speed > 0.1" becomes Greater with 0.1, "Grounded" becomes unequal to 0, and "not Grounded"
// becomes equal to 0.
AnimatorCondition AnimatorCondition::Parse(std::string_view text)
{
    const std::vector<std::string_view> words = Split(text, ' ');
    if (words.size() == 1)
        return {AnimatorHash(words[0]), Test::Unequal};
    if (words.size() == 2 && words[0] == "not")
        return {AnimatorHash(words[1]), Test::Equal};

    if (words.size() == 3) {
        // In the order of Test.
        constexpr std::array<std::string_view, 4> Signs = {">", "<", "==", "!="};
        const int test = IndexOf(Signs, words[1]);
        // strtof needs text that ends in a null character, which a string_view does not promise.
        const std::string number(words[2]);
        char* end = nullptr;
        const float operand = std::strtof(number.c_str(), &end);
        // The number must be read to its end: "0.1x" stops at the x and is refused.
        if (test >= 0 && !number.empty() && *end == '\0')
            return {AnimatorHash(words[0]), static_cast<Test>(test), operand};
    }
    throw GameError(fmt::format("'{}' is not a condition like 'Speed > 0.1', 'Grounded' or 'not Grounded'", text));
}

bool AnimatorCondition::Holds(float value) const
{
    switch (test) {
    case Test::Greater: return value > operand;
    case Test::Less: return value < operand;
    case Test::Equal: return value == operand;
    case Test::Unequal: break;
    }
    return value != operand;
}

// When two states share a name, the first one is found.
int AnimatorLayer::Find(int hash) const
{
    const auto found = std::find_if(states.begin(), states.end(), [hash](auto& state) { return state.hash == hash; });
    return found == states.end() ? NoState : static_cast<int>(found - states.begin());
}

const AnimationClip* AnimatorLayer::ClipOf(int state) const
{
    return state == NoState ? nullptr : At(states, state).clip.Get();
}

void AnimatorController::AfterLoad()
{
    // Resolve appends states, transitions and indices, so it works on fresh copies. The loaded
    // fields stay as written, and loading again does not double anything.
    allLayers_ = layers;
    allLayers_.insert(allLayers_.begin(), {"Base", 1, start, clips, states, transitions});
    for (AnimatorLayer& layer : allLayers_)
        Resolve(layer);
}

}  // namespace Quorvath
