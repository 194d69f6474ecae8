#pragma once

#include "platform/scene/component.h"
#include "save/connector.h"

namespace Quorvath {

class Animator;
class AudioClip;
class AudioSource;

/// The full-screen fade. It ignores requests until just after the fade that opens the scene.
class SimpleFade : public Component {
public:
    enum class InitState { None, FadeIn, FadeOut };
    /// Whether the two strings name the animator's states or its parameters.
    enum class AnimType { A_String, Bool };

    static inline Ref<SimpleFade> instance;

    bool useDebug = false;
    Ref<Animator> fadeAnim;
    Ref<AudioSource> audSource;
    InitState initState = InitState::None;
    bool initWait = false;
    float waitTime = 0;
    AnimType animType = AnimType::A_String;
    std::string fadeInString;
    std::string fadeOutString;
    bool useFadeSound = false;
    Ref<AudioClip> audClip;
    float audVol = 0;
    bool init = false;
    bool locked = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;

    void StartInit();
    void Fade_Init();
    void Fade_In() { Request(InitState::FadeIn, "FadeIn"); }
    void Fade_Out() { Request(InitState::FadeOut, "FadeOut"); }
    void FadeIn_Delay(float delay);
    void FadeOut_Delay(float delay);

private:
    void Request(InitState fade, std::string_view logLine);
    void Play(InitState fade);
};

/// Lets a scene or a template fade the screen without a reference to the fade.
class SimpleFade_Con : public Component {
public:
    void Fade_In() { Forward(SimpleFade::instance, &SimpleFade::Fade_In); }
    void Fade_Out() { Forward(SimpleFade::instance, &SimpleFade::Fade_Out); }
    void FadeIn_Delay(float delay) { Forward(SimpleFade::instance, &SimpleFade::FadeIn_Delay, delay); }
    void FadeOut_Delay(float delay) { Forward(SimpleFade::instance, &SimpleFade::FadeOut_Delay, delay); }
};

}  // namespace Quorvath
