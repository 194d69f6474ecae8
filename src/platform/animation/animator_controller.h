#pragma once

#include <optional>

#include "platform/animation/animation_clip.h"

namespace Quorvath {

/// The number by which a state or parameter is also known.
constexpr int AnimatorHash(std::string_view name)
{
    std::uint32_t hash = 2166136261U;
    for (const char character : name)
        hash = (hash ^ static_cast<unsigned char>(character)) * 16777619U;
    return static_cast<int>(hash);
}

inline constexpr int NoState = -1;

struct AnimatorState {
    /// Left out, it is the clip's.
    std::string name;
    /// A state without a clip lets the layers below show.
    Ref<AnimationClip> clip;
    float speed = 1;
    /// A parameter that multiplies the speed.
    std::string speedParameter;
    /// The state that follows once the clip has played through.
    std::string next;

    int hash = 0;
};

/// A test of one parameter, written as "Speed > 0.1" (also <, == and !=), "Grounded" or "not Grounded".
struct AnimatorCondition {
    enum class Test { Greater, Less, Equal, Unequal };

    int parameter = 0;
    Test test = Test::Unequal;
    float operand = 0;

    static AnimatorCondition Parse(std::string_view text);
    bool Holds(float value) const;
};

struct AnimatorTransition {
    /// Left out, it leads from every other state.
    std::vector<std::string> from;
    std::string to;
    /// All must hold. The triggers among them are used up.
    std::vector<std::string> when;
    /// The fraction of the clip that must have played.
    float exitTime = 0;
    /// Seconds of cross-fade. Left out, it is the controller's.
    std::optional<float> fade;

    std::vector<int> sources;
    int target = NoState;
    std::vector<AnimatorCondition> conditions;
};

/// One state machine. It overrides the layers before it in whatever its clips move.
struct AnimatorLayer {
    std::string name;
    float weight = 1;
    /// The state that it begins in. Left out, nothing plays until it is asked for.
    std::string start;
    /// Short for states that are named after their clips.
    std::vector<Ref<AnimationClip>> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;

    /// The index of a state, or NoState.
    int Find(int hash) const;
    /// Null for NoState, and for a state without one.
    const AnimationClip* ClipOf(int state) const;
};

/// The states that an animator can be in. The first four fields describe layer 0, and `layers` those above it.
class AnimatorController : public Asset {
public:
    std::string start;
    std::vector<Ref<AnimationClip>> clips;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::vector<AnimatorLayer> layers;
    /// Seconds of cross-fade for transitions and `next`.
    float fade = 0.15f;

    void AfterLoad();
    /// From layer 0, with every name resolved.
    const std::vector<AnimatorLayer>& AllLayers() const { return allLayers_; }

private:
    std::vector<AnimatorLayer> allLayers_;
};

}  // namespace Quorvath
