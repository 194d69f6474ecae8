/*
 * Hides the player, waits, starts the effects and shows the player again, as one timed routine
 * with callbacks along the way. Both entry points share Birth, where isAtLoad picks the callback
 * list and leaves out the steps that only a travel takes. Vanish and Reappear act on whatever
 * curPlayer holds at that moment, so Player_Catch belongs before them.
 */
#include "world/lives/rebirth.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/current_player.h"
#include "save/player/holders.h"
#include "save/player/player_light.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vRebirth::Events, FIELDS(preBirthEvent, midBirthEvent, onBirthEvent));
REFLECT(vRebirth,
        FIELDS(useDebug, hideBeforeBirth, useHideWait, hideWait, birthWait, birthShowWait, bodyShowWait, useBirthAnim,
               birthAnimation, useBirthPart, birthTrans, birthPart, birthPartTime, useBirthSound, birthAudSource,
               birthAudClip, initEvents, events, curPlayer, gameCont, locked),
        OPERATIONS(StartInit, Player_Catch, Player_Birth, Player_Birth_InitEvents, Audio_Play));

void vRebirth::StartInit()
{
    locked = false;
    Start("FindGameContBuff", CatchGameController(gameCont));
}

void vRebirth::Player_Catch()
{
    // When no player is found, the one caught earlier stays.
    if (const Ref<Object> player = CurrentPlayer(gameCont))
        curPlayer = player;
}

Routine vRebirth::Birth(bool isAtLoad)
{
    const Events& stages = isAtLoad ? initEvents : events;

    stages.preBirthEvent.Fire();
    if (hideBeforeBirth)
        co_await Vanish(isAtLoad);
    // This wait runs with hiding off too. With hiding and useHideWait on, and hideWait 0.5,
    // birthWait 1, birthShowWait 0.2 and bodyShowWait 0.3, the player is back after about 1.7
    // seconds and body and feet after 2.
    co_await Seconds(birthWait);

    stages.midBirthEvent.Fire();
    if (!isAtLoad)
        Forward(vPlayerLight::instance, &vPlayerLight::Lock_State, false);
    if (useBirthSound)
        Audio_Play(birthAudClip);
    // Runs beside the sequence, so birthPartTime does not delay the player's return.
    if (useBirthPart)
        Start("BirthPartBuff", BirthPartBuff());

    if (hideBeforeBirth)
        co_await Reappear();
    stages.onBirthEvent.Fire();
}

Routine vRebirth::Vanish(bool isAtLoad)
{
    // In a travel the feet go before hideWait; at load they go together with the body.
    if (!isAtLoad)
        Forward(Ruvo_Holders::instance, &Ruvo_Holders::Feet_State, false);
    if (useHideWait)
        co_await Seconds(hideWait);
    ShowIfSet(curPlayer, false);
    Forward(Ruvo_Holders::instance, &Ruvo_Holders::Body_State, false);
    Forward(Ruvo_Holders::instance, &Ruvo_Holders::Feet_State, false);
}

Routine vRebirth::Reappear()
{
    co_await Seconds(birthShowWait);
    ShowIfSet(curPlayer, true);
    if (useBirthAnim && curPlayer)
        PlayIfSet(curPlayer->Get<Animator>(), birthAnimation);

    co_await Seconds(bodyShowWait);
    Forward(Ruvo_Holders::instance, &Ruvo_Holders::Body_State, true);
    Forward(Ruvo_Holders::instance, &Ruvo_Holders::Feet_State, true);
}

Routine vRebirth::BirthPartBuff()
{
    // Without a spawn point the effect plays where it already stands.
    if (birthTrans && gameCont && gameCont->spawnPoint)
        birthTrans->SetPosition(gameCont->spawnPoint->Position());
    Forward(birthPart, &ParticleSystem::Play);
    co_await Seconds(birthPartTime);
    Forward(birthPart, &ParticleSystem::Stop);
}

void vRebirth::Audio_Play(Ref<AudioClip> clip)
{
    PlayAtSourceVolume(birthAudSource, clip);
}

}  // namespace Quorvath
