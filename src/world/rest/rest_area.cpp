/*
 * Runs a rest point from its first activation to each later rest. Startup chooses between the
 * dormant and the activated look, activation plays a timed sequence and can report to the
 * registry, and resting heals through the caught player's controller. The player, controller and
 * animation references are caught together and cleared together.
 */
#include "world/rest/rest_area.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/current_player.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vRestArea, BASE(WorldObject),
        FIELDS(findPlayerOnStart, updateWorldCont, actFirst, actPart, actPartDelay, partDelay, restGenActDelay,
               useActSound, actSound, actVol, actGenAct, restGenAct, activatedPart, soundSource, activateEvent,
               restEvent, restAnimation, playerObj, tpCont, isActivated),
        OPERATIONS(StartInit, RestArea_Activate, RestArea_QuickActivate, Player_Find, Player_Catch, Player_Clear,
                   Player_Rest, WorldCont_Update));

void vRestArea::StartInit()
{
    isActivated = false;
    if (findPlayerOnStart)
        Player_Find();
    // An area that needs no activation looks activated from the start, although isActivated stays
    // false.
    ShowActivated(!actFirst);
    if (actFirst)
        ShowIfSet(actPart, false);
}

void vRestArea::ShowActivated(bool activated)
{
    ShowIfSet(actGenAct, !activated);
    ShowIfSet(restGenAct, activated);
    ShowIfSet(activatedPart, activated);
}

Routine vRestArea::RestAreaAct_Buff()
{
    // The state is set and reported before the first wait, so it does not depend on the show
    // running to its end.
    isActivated = true;
    if (updateWorldCont)
        WorldCont_Update(true);
    ShowIfSet(actGenAct, false);

    // The waits add up. With partDelay 0.5, actPartDelay 1 and restGenActDelay 2, the flare comes
    // at 0.5 s, the lasting look at 1.5 s and the rest object at 3.5 s.
    co_await Seconds(partDelay);
    activateEvent.Fire();
    if (useActSound)
        PlayOnce(soundSource, actSound, actVol);
    ShowIfSet(actPart, true);

    co_await Seconds(actPartDelay);
    ShowIfSet(activatedPart, true);

    co_await Seconds(restGenActDelay);
    ShowIfSet(restGenAct, true);
}

void vRestArea::Player_Find()
{
    const Ref<Object> found = CurrentPlayer({});
    // When the search finds no one, the player already held is caught again, which refreshes its
    // controller and animator.
    Player_Catch(found ? found : playerObj);
}

void vRestArea::Player_Catch(Ref<Object> newPlayer)
{
    playerObj = newPlayer;
    if (!newPlayer)
        return;
    if (const auto controller = newPlayer->Get<PlayerController>())
        tpCont = controller;
    restAnimation.CatchFrom(newPlayer);
}

void vRestArea::Player_Clear()
{
    playerObj = {};
    tpCont = {};
    restAnimation.tempAnim = {};
}

void vRestArea::Player_Rest(bool state)
{
    if (state)
        Forward(tpCont, &Health::ResetHealth);
    restEvent.Fire();
    restAnimation.Raise();
}

void vRestArea::WorldCont_Update(bool state)
{
    Report(&vWorldCont::curRestAreaSlot, &vWorldCont::RestArea_Activate, state);
}

}  // namespace Quorvath
