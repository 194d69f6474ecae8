/*
 * Counts the player's lives and leads from a death to a new life or to the end. LivesCheck hands
 * the player to the game controller when curLives equals minLives, and otherwise offers a new
 * life, which Player_NewLife gives at once or after a released input. lifeUse decides whether
 * Lives_Reduce takes lives straight away or leaves the amount in tempReduce for Player_NewLife.
 */
#include "world/lives/lives.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/player/game_controller.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT_ENUM(vLives::LifeUse, UseOnRevive, UseOnDie);
REFLECT_ENUM(vLives::NewLifeLocation, Local, SpawnPoint);
REFLECT_ENUM(vLives::NewLifeDetect, Auto, Manual);
REFLECT(vLives::Events,
        FIELDS(lifeAddEvent, lifeReduceEvent, livesCheckEvent, inputActiveEvent, newLifeEvent, zeroLivesEvent));
REFLECT(vLives,
        FIELDS(useDebug, playerAnim, audSource, lifeIndicators, createInstance, autoFind, startLives, minLives,
               maxLives, lifeUse, newLifeLocation, newLifeDetect, useNewLifeAnimation, newLifeAnimation,
               useNewLifeParticle, newLifeParticle, useNewLifeSound, newLifeSound, newLifeVolume, newLifeInput,
               inputWait, useNewLifeBuff, newLifeWait, events, gameCont, tpCont, curLives, tempReduce, detInput,
               lifeLock, locked),
        OPERATIONS(StartInit, Lives_Add, Lives_Reduce, Lives_Reset, LivesCheck, Player_NewLife, Lives_Update),
        OVERLOAD(Audio_Play, Ref<AudioClip>), OVERLOAD(Audio_Play, Ref<AudioClip>, float));

void vLives::OnCreate()
{
    // Without createInstance, startLives is not applied and curLives keeps the value it has.
    if (!createInstance)
        return;
    instance = this;
    curLives = startLives;
}

void vLives::StartInit()
{
    locked = detInput = lifeLock = false;
    if (curLives > minLives)
        Lives_Update();
    else
        ShowAll(lifeIndicators, false);
    if (autoFind) {
        CatchInstance(gameCont);
        FindPlayer();
    }
}

void vLives::FindPlayer()
{
    if (!tpCont)
        tpCont = Owner().Get<PlayerController>();
    if (!tpCont)
        tpCont = Find<PlayerController>();
}

void vLives::OnFrame()
{
    // detInput is tested before TakeRelease, so a release outside the offer is not taken.
    if (locked || !detInput || !TakeRelease(newLifeInput, lifeLock))
        return;
    detInput = false;
    Player_NewLife();
}

void vLives::Lives_Add(int amount)
{
    curLives = std::min(SafeSum(curLives, amount), maxLives);
    Lives_Update();
    events.lifeAddEvent.Fire();
}

void vLives::Lives_Reduce(int amount)
{
    // With UseOnRevive a held amount replaces an earlier one: 1 and then 2 leaves 2 to take.
    if (lifeUse == LifeUse::UseOnDie)
        TakeLives(amount);
    else
        tempReduce = amount;
}

void vLives::TakeLives(int amount)
{
    // Subtracting in double keeps an extreme amount from overflowing int. With minLives at 0, 1
    // life less 3 gives 0.
    curLives = std::max(RoundToInt(static_cast<double>(curLives) - amount), minLives);
    Lives_Update();
    events.lifeReduceEvent.Fire();
}

void vLives::Lives_Reset()
{
    curLives = maxLives;
    Lives_Update();
}

void vLives::Lives_Update()
{
    for (int index = 0; index < Count(lifeIndicators); ++index)
        ShowIfSet(lifeIndicators[index], index < curLives);
}

void vLives::LivesCheck()
{
    // With UseOnRevive the current death is not yet deducted: at minLives 0 and a pending loss of
    // 1, the last life still earns a revival, which brings the count to 0, and the next check
    // hands over. With UseOnDie the count is 0 already.
    if (curLives == minLives) {
        events.zeroLivesEvent.Fire();
        if (useNewLifeBuff)
            Start("PlayerDeadBuff", After(newLifeWait, [this] { HandOver(); }));
        else
            HandOver();
    } else if (useNewLifeBuff) {
        // useNewLifeBuff covers both waits: newLifeWait before the hand-over, inputWait before the
        // offer.
        Start("NewLifeBuff", After(inputWait, [this] { OfferNewLife(); }));
    } else {
        OfferNewLife();
    }
    events.livesCheckEvent.Fire();
}

void vLives::HandOver()
{
    if (gameCont && tpCont)
        gameCont->HandleDeath(tpCont->Owner());
}

void vLives::OfferNewLife()
{
    if (newLifeDetect == NewLifeDetect::Auto) {
        Player_NewLife();
    } else {
        detInput = true;
        events.inputActiveEvent.Fire();
    }
}

void vLives::Player_NewLife()
{
    constexpr float LifeLockTime = 0.2f;

    // The exchange empties tempReduce, so the same loss is not taken twice; with nothing pending,
    // 0 is taken and lifeReduceEvent still fires.
    if (lifeUse == LifeUse::UseOnRevive)
        TakeLives(std::exchange(tempReduce, 0));
    PlayNewLifeEffects();
    if (tpCont && gameCont && newLifeLocation == NewLifeLocation::SpawnPoint)
        PutAt(tpCont->Owner(), gameCont->spawnPoint);
    Forward(tpCont, &Health::ResetHealth);
    events.newLifeEvent.Fire();
    Start("LifeLockBuff", After(LifeLockTime, [this] { lifeLock = false; }));
}

void vLives::PlayNewLifeEffects()
{
    if (useNewLifeAnimation)
        PlayIfSet(playerAnim, newLifeAnimation);
    if (useNewLifeParticle)
        Forward(newLifeParticle, &ParticleSystem::Play);
    // A volume of 0 or less does not mute the sound; it plays at the source's own volume.
    if (useNewLifeSound && newLifeVolume > 0)
        Audio_Play(newLifeSound, newLifeVolume);
    else if (useNewLifeSound)
        Audio_Play(newLifeSound);
}

void vLives::Audio_Play(Ref<AudioClip> clip)
{
    PlayAtSourceVolume(audSource, clip);
}

void vLives::Audio_Play(Ref<AudioClip> clip, float volume)
{
    PlayOnce(audSource, clip, volume);
}

}  // namespace Quorvath
