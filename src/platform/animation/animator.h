#pragma once

#include "platform/animation/animator_controller.h"
#include "platform/animation/inverse_kinematics.h"
#include "platform/animation/rig.h"
#include "platform/scene/census.h"

namespace Quorvath {

/// Plays a controller's states on its object and those below it. It forgets its states and parameters when the object
/// is deactivated. Without a controller it still keeps parameters and goals, and has no states to play.
class Animator : public Counted<Animator> {
public:
    static constexpr int AnyLayer = -1;

    Ref<AnimatorController> controller;
    float speed = 1;
    /// Plays on while the game is paused, as menus must.
    bool unscaledTime = false;
    /// Moves only when Advance is called.
    bool manualUpdate = false;
    /// Set the goals in OnInverseKinematics. They hold until they are changed.
    InverseKinematics ik;

    /// Plays a state from its beginning. An unknown one is a warning, and changes nothing.
    void Play(std::string_view state, int layer = AnyLayer) { CrossFade(state, 0, layer); }
    void Play(int stateHash, int layer = AnyLayer);
    void CrossFade(std::string_view state, float seconds, int layer = AnyLayer);
    bool HasState(std::string_view state) const;

    /// Empty, or 0, while the layer plays nothing. During a cross-fade it is the state that is fading in.
    std::string_view StateName(int layer = 0) const;
    int StateHash(int layer = 0) const;
    /// How many times its clip has played through.
    float NormalizedTime(int layer = 0) const;

    int LayerCount() const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // A parameter needs no declaration, and is zero until it is set.

    float GetFloat(std::string_view parameter) const { return ValueOf(AnimatorHash(parameter)); }
    int GetInteger(std::string_view parameter) const { return RoundToInt(GetFloat(parameter)); }
    /// Also tells whether a trigger is pending.
    bool GetBool(std::string_view parameter) const { return GetFloat(parameter) != 0; }
    void SetFloat(std::string_view parameter, float value) { Set({AnimatorHash(parameter), value}); }
    void SetInteger(std::string_view parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(std::string_view parameter, bool value) { SetFloat(parameter, value ? 1 : 0); }
    void SetTrigger(std::string_view parameter) { Set({AnimatorHash(parameter), 1, true}); }
    void ResetTrigger(std::string_view parameter) { SetFloat(parameter, 0); }

    /// Lets that much time pass, and poses the objects.
    void Advance(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Parameter {
        int hash;
        float value;
        bool isTrigger = false;
    };

    struct Playhead {
        int state = NoState;
        float time = 0;
    };

    struct LayerPlay {
        Playhead current;
        Playhead previous;
        /// Seconds of cross-fade, in all and still to go.
        float fade = 0;
        float fadeLeft = 0;
        float weight = 1;
    };

    float ValueOf(int parameter) const;
    void Set(Parameter parameter);
    void Prepare() const;
    const AnimatorState* StateOf(int layer) const;
    bool Enter(int stateHash, float fade, int layer);
    void Switch(LayerPlay& play, int state, float fade);
    void FollowTransitions(const AnimatorLayer& layer, LayerPlay& play);
    bool IsDue(const AnimatorTransition& transition, const AnimatorLayer& layer, const Playhead& playhead) const;
    void Step(const AnimatorLayer& layer, LayerPlay& play, float seconds);
    void Move(const AnimatorLayer& layer, Playhead& playhead, float seconds);
    void ApplyPose();

    std::vector<Parameter> parameters_;
    /// Set up on first use, and again when the controller is another.
    mutable std::vector<LayerPlay> plays_;
    mutable Ref<AnimatorController> prepared_;
    mutable bool isPoseStale_ = false;
    Rig rig_;
};

}  // namespace Quorvath
