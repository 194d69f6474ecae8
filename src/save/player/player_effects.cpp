/*
 * Plays a breathing sound once the player has stood idle long enough, and plays particle effects
 * by name. Each frame reads the animator, decides whether the player is idle, and counts idle time
 * until the breath starts; movement, blocking, leaving the ground or death resets that cycle.
 * Particle requests arrive from outside, either play at once or wait in a routine, and check the
 * animator again when they play. A shared lock pauses the frame work and refuses new sounds and
 * effects. The connector at the end finds the player's component and forwards calls to it.
 */
#include "save/player/player_effects.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/player/current_player.h"
#include "save/player/holders.h"

namespace Quorvath {

REFLECT(PlayerEffects_Save::Breath,
        FIELDS(useBreathing, breathWait, breathMulti, audClip, audVol, audPitch, loopAudio));
REFLECT(PlayerEffects_Save::Particles, FIELDS(name, checkIfGrounded, checkVerticalVelocity, minVerticalVelocity,
                                              useDelay, delayTime, useSound, audClip, audVol, audPitch));
REFLECT(PlayerEffects_Save, FIELDS(checkIdle, checkInputs, breath, parts));

REFLECT(vPlayerEffects::Breath, BASE(PlayerEffects_Save::Breath), FIELDS(audSource));
REFLECT(vPlayerEffects::Particles, BASE(PlayerEffects_Save::Particles), FIELDS(part, audSource));
REFLECT(vPlayerEffects::Auto, FIELDS(inputMag, inputHoriz, inputVert, idleTimeUpd, idleChecking, breathAct, locked));
REFLECT(vPlayerEffects, FIELDS(useDebug, playerAnim, playerEffectsSave, checkIdle, checkInputs, breath, parts, auto_),
        OPERATIONS(StartInit, StopIdle, PlaySound_Idle, Particle_Play, Lock_Set, LockNstop));
REFLECT(vPlayerEffects_Con, FIELDS(findOnStart, playerEffects),
        OPERATIONS(PlayerEffects_Find, PlayerEffects_Catch, PlayerEffects_Clear, StopIdle, Lock_Set, LockNstop));

// Clears the idle cycle but leaves the lock as it is.
void vPlayerEffects::StartInit()
{
    auto_.idleTimeUpd = 0;
    auto_.idleChecking = auto_.breathAct = false;
    if (checkInputs)
        auto_.inputMag = auto_.inputHoriz = auto_.inputVert = 0;
}

void vPlayerEffects::OnFrame()
{
    if (auto_.locked)
        return;
    if (checkInputs) {
        auto_.inputMag = playerAnim->GetFloat("InputMagnitude");
        auto_.inputHoriz = playerAnim->GetFloat("InputHorizontal");
        auto_.inputVert = playerAnim->GetFloat("InputVertical");
    }
    // Watching comes before counting, so the frame in which idling is noticed already adds its
    // time.
    if (checkIdle)
        WatchIdling();
    if (breath.useBreathing && !auto_.breathAct && auto_.idleChecking)
        CountIdleTime();
}

// Starts or cancels the idle count from the animator's state. It reads the input magnitude itself,
// so it works with checkInputs off. Input of exactly 0.1 neither starts nor stops idling.
void vPlayerEffects::WatchIdling()
{
    constexpr float StillInput = 0.1f;

    const bool isDead = playerAnim->GetBool("isDead");
    const bool isAtEase = !isDead && playerAnim->GetBool("IsGrounded") && !playerAnim->GetBool("IsBlocking");
    const float input = playerAnim->GetFloat("InputMagnitude");

    if (!auto_.breathAct && isAtEase && input < StillInput)
        auto_.idleChecking = true;
    if (!isAtEase || input > StillInput)
        StopIdle();
    // Death has already stopped the breathing through isAtEase above; switching checkIdle off ends
    // the watch until something sets it again.
    if (isDead)
        checkIdle = false;
}

void vPlayerEffects::CountIdleTime()
{
    // With breathWait 5 and breathMulti 2, each second adds 2, so the breath starts after about
    // 2.5 seconds.
    auto_.idleTimeUpd += breath.breathMulti * Time::Delta();
    if (auto_.idleTimeUpd < breath.breathWait)
        return;
    auto_.idleChecking = false;
    // While breathAct is set, neither watching nor counting can begin a new cycle, so the sound is
    // started once per idle period until StopIdle clears it.
    auto_.breathAct = true;
    auto_.idleTimeUpd = 0;
    PlaySound_Idle();
}

// Ends the idle cycle and silences the source. It runs on every frame the player is not at ease,
// so the source is touched only while it plays. With useBreathing on, breath.audSource must be
// set.
void vPlayerEffects::StopIdle()
{
    auto_.idleChecking = false;
    auto_.idleTimeUpd = 0;
    if (!breath.useBreathing)
        return;
    auto_.breathAct = false;
    if (AudioSource& source = *breath.audSource; source.IsPlaying()) {
        source.Stop();
        // Undoes the clip and loop that a looping breath leaves on the source.
        source.clip = {};
        source.loop = false;
    }
}

void vPlayerEffects::PlaySound_Idle()
{
    if (auto_.locked)
        return;
    AudioSource& source = *breath.audSource;
    source.pitch = breath.audPitch;
    // A looping breath needs the clip on the source itself so that it can repeat; a single breath
    // is played as a one-shot and leaves the source's own clip alone.
    if (breath.loopAudio) {
        source.clip = breath.audClip;
        source.volume = breath.audVol;
        source.loop = true;
        source.Play();
    } else {
        source.PlayOneShot(breath.audClip, breath.audVol);
    }
}

// Several entries may share a name, and all matches are considered. The request is refused while
// locked or dead.
void vPlayerEffects::Particle_Play(const std::string& partName)
{
    if (auto_.locked || playerAnim->GetBool("isDead"))
        return;
    for (const Particles& effect : parts) {
        if (effect.name == partName && effect.useDelay)
            Start("PartBuff", PartBuff(partName));
        else if (effect.name == partName)
            Play(effect);
    }
}

// Takes the name by value because the routine outlives the call that started it. Within one run
// the waits add up: matching entries with delays 0.5 and 1 play at 0.5 and 1.5.
Routine vPlayerEffects::PartBuff(std::string partName)
{
    for (int index = 0; index < Count(parts); ++index) {
        if (parts[index].name != partName)
            continue;
        co_await Seconds(parts[index].delayTime);
        // The entry is looked up again by index after the wait, since a reference held across it
        // would dangle if `parts` were resized.
        Play(At(parts, index));
    }
}

// With checkIfGrounded on, a grounded player gets the effect at once, while one in the air gets it
// only if checkVerticalVelocity is on and the fall is fast enough. For a minVerticalVelocity of
// -5, a velocity of -8 plays it and -3 does not.
void vPlayerEffects::Play(const Particles& effect) const
{
    const auto playOnce = [&] {
        effect.part->Play();
        if (effect.useSound) {
            effect.audSource->pitch = effect.audPitch;
            effect.audSource->PlayOneShot(effect.audClip, effect.audVol);
        }
    };
    const bool isGrounded = playerAnim->GetBool("IsGrounded");
    if (!effect.checkIfGrounded || isGrounded)
        playOnce();
    if (effect.checkVerticalVelocity && (!effect.checkIfGrounded || !isGrounded) &&
        playerAnim->GetFloat("VerticalVelocity") <= effect.minVerticalVelocity)
        playOnce();
}

// StopIdle ignores the lock, so a breath already playing is silenced as well; Lock_Set alone would
// let it play on.
void vPlayerEffects::LockNstop()
{
    auto_.locked = true;
    StopIdle();
}

void vPlayerEffects_Con::OnStart()
{
    if (findOnStart)
        PlayerEffects_Find();
}

void vPlayerEffects_Con::PlayerEffects_Find()
{
    constexpr float FindWait = 0.1f;
    Start("PlayEffFind_Buff", After(FindWait, [this] {
              // Checked after the wait, not before, so a controller that appears during the delay
              // is still found.
              if (GameController::instance)
                  PlayerEffects_Catch(CurrentPlayer(GameController::instance));
          }));
}

// Keeps the current reference if the object is empty or has no Ruvo_Holders; otherwise takes what
// the holders refer to, even if that is empty.
void vPlayerEffects_Con::PlayerEffects_Catch(Ref<Object> player)
{
    if (const auto holders = player ? player->Get<Ruvo_Holders>() : nullptr)
        playerEffects = holders->playerEffects;
}

void vPlayerEffects_Con::StopIdle()
{
    Forward(playerEffects, &vPlayerEffects::StopIdle);
}

void vPlayerEffects_Con::Lock_Set(bool lockState)
{
    Forward(playerEffects, &vPlayerEffects::Lock_Set, lockState);
}

void vPlayerEffects_Con::LockNstop()
{
    Forward(playerEffects, &vPlayerEffects::LockNstop);
}

}  // namespace Quorvath
