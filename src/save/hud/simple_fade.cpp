/*
 * Plays the fade that opens the scene and then the fades that others ask for. OnStart raises init,
 * Fade_Init plays the opening fade and has init cleared a moment later, and Request drops whatever
 * arrives before that. Delayed fades pass the same gate, but only once their delay is over.
 */
#include "save/hud/simple_fade.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"

namespace Quorvath {

REFLECT_ENUM(SimpleFade::InitState, None, FadeIn, FadeOut);
REFLECT_ENUM(SimpleFade::AnimType, A_String, Bool);
REFLECT(SimpleFade,
        FIELDS(useDebug, fadeAnim, audSource, initState, initWait, waitTime, animType, fadeInString, fadeOutString,
               useFadeSound, audClip, audVol, init, locked),
        OPERATIONS(StartInit, Fade_Init, Fade_In, Fade_Out, FadeIn_Delay, FadeOut_Delay));
REFLECT(SimpleFade_Con, OPERATIONS(Fade_In, Fade_Out, FadeIn_Delay, FadeOut_Delay));

void SimpleFade::OnStart()
{
    init = true;
    StartInit();
}

void SimpleFade::StartInit()
{
    locked = false;
    if (initWait)
        Start("InitBuff", After(waitTime, [this] { Fade_Init(); }));
    else
        Fade_Init();
}

void SimpleFade::Fade_Init()
{
    constexpr float GuardTime = 0.2f;
    // Calls Play directly, because init is still set after OnStart and Request would return.
    Play(initState);
    // With initWait on and a waitTime of 1, requests are let through after about 1.2 seconds.
    Start("InitUnlock", After(GuardTime, [this] { init = false; }));
}

void SimpleFade::FadeIn_Delay(float delay)
{
    Start("FadeInBuff", After(delay, [this] { Fade_In(); }));
}

void SimpleFade::FadeOut_Delay(float delay)
{
    Start("FadeOutBuff", After(delay, [this] { Fade_Out(); }));
}

void SimpleFade::Request(InitState fade, std::string_view logLine)
{
    if (init)
        return;
    Play(fade);
    if (useDebug)
        Log::Write(Log::Level::Info, logLine);
}

void SimpleFade::Play(InitState fade)
{
    if (useFadeSound)
        audSource->PlayOneShot(audClip, audVol);
    if (fade == InitState::None)
        return;

    const bool isIn = fade == InitState::FadeIn;
    if (animType == AnimType::A_String) {
        fadeAnim->Play(isIn ? fadeInString : fadeOutString);
    } else {
        // The opposite parameter is cleared first, so that the two are not true together.
        fadeAnim->SetBool(isIn ? fadeOutString : fadeInString, false);
        fadeAnim->SetBool(isIn ? fadeInString : fadeOutString, true);
    }
}

}  // namespace Quorvath
