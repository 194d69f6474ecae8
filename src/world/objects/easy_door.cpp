/*
 * Opens a door in one of two ways: Door_Interact plays the full sequence with sound, callbacks and
 * report, while Door_OpenQuick goes straight to the open state. Sound and opening run as separate
 * routines, so neither waits for the other.
 */
#include "world/objects/easy_door.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/character/actions/player_actions.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vEasyDoor, BASE(WorldObject),
        FIELDS(updateWorldCont, updateRuvoSave, genAct, doorAnim, openString, quickOpenString, useSound, audSource,
               audClip, audVol, useSoundDelay, soundDelay, finishDelay, endActionManually, doorOpen, doorFinish,
               playerObj, isOpen),
        OPERATIONS(StartInit, Player_Catch, Player_Clear, Door_Interact, Door_OpenQuick, WorldCont_Update));

void vEasyDoor::StartInit()
{
    playerObj = {};
    isOpen = false;
}

void vEasyDoor::Player_Catch(Ref<Object> newPlayer)
{
    playerObj = newPlayer;
    // An empty player clears playerObj but leaves the animator that doorOpen caught earlier;
    // Player_Clear drops both.
    if (newPlayer)
        doorOpen.CatchFrom(newPlayer);
}

void vEasyDoor::Door_Interact()
{
    const auto playSound = [this] { PlayOnce(audSource, audClip, audVol); };
    if (useSound && useSoundDelay)
        Start("DoorSoundBuff", After(soundDelay, playSound));
    else if (useSound)
        playSound();
    Start("DoorOpenBuff", DoorOpenBuff());
}

Routine vEasyDoor::DoorOpenBuff()
{
    doorOpen.Raise();
    PlayIfSet(doorAnim, openString);
    // Set before the wait, so the door counts as open while finishDelay still runs.
    isOpen = true;
    if (updateWorldCont)
        WorldCont_Update(true);

    // Counted from the start of the opening: with soundDelay 0.5 and finishDelay 2, the sound
    // comes at 0.5 seconds and doorFinish at 2.
    co_await Seconds(finishDelay);
    doorFinish.Fire();
    // playerObj is read after the wait, so a Player_Clear during finishDelay means no action is
    // ended.
    if (endActionManually && playerObj)
        Forward(playerObj->Get<PlayerActions>(), &PlayerActions::FinishAction);
}

void vEasyDoor::Door_OpenQuick()
{
    PlayIfSet(doorAnim, quickOpenString);
    isOpen = true;
    ShowIfSet(genAct, false);
}

void vEasyDoor::WorldCont_Update(bool state)
{
    Report(&vWorldCont::curDoorsSlot, &vWorldCont::Door_Opened, state, updateRuvoSave);
}

}  // namespace Quorvath
