/*
 * Answers the player's entry into trigger volumes, either by unlocking a travel destination or by
 * showing an area's name. The base trigger filters contacts and hands over to Answer, which locks
 * the trigger once it has done its work. A holder gives the area triggers their banner and can arm
 * them again as a group.
 */
#include "world/travel/area_triggers.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"
#include "save/connector.h"
#include "save/cues.h"
#include "world/steps.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

REFLECT(OnceTrigger, FIELDS(useDebug, playEntered, locked), OPERATIONS(LockedState, Reset));
REFLECT(vAreaLoc_Set, BASE(OnceTrigger),
        FIELDS(area, location, autoReset, resetWait, buffEvent, eventWait, onNoReset, easyTravel));
REFLECT(AreaNotification,
        FIELDS(useDebug, areaAnim, areaText, areaAudSource, createInstance, showTrigger, useAreaAudio, areaAudClip,
               levelName, locked),
        OPERATIONS(Area_TextSet, Area_TextShow, PlayAudio));
REFLECT(AreaTrigger, BASE(OnceTrigger), FIELDS(areaName, areaNotif));
REFLECT(AreaTrigsHolder, FIELDS(findOnStart, objectName, areaNotif, areaTrigs), OPERATIONS(StartInit, AreaTrigs_Reset));

void OnceTrigger::OnTriggerEnter(Collider& other)
{
    if (locked || !IsPlayer(other))
        return;
    playEntered = true;
    Answer();
}

void vAreaLoc_Set::Answer()
{
    // Returning before the lock leaves the trigger armed, so a later entry can still succeed once
    // easyTravel is set.
    if (!easyTravel)
        return;
    easyTravel->Area_Unlock(area);
    // Location_Unlock works within the current area, so the area has to be set before it.
    // Otherwise location 1 of area 2 would be unlocked in whichever area was current before.
    easyTravel->Area_Set(area);
    easyTravel->Location_Unlock(location);
    easyTravel->Location_Set(location);
    locked = true;

    // Automatic reset takes precedence: with both autoReset and buffEvent on, the trigger is armed
    // again after resetWait and eventWait goes unused.
    if (autoReset)
        Start("ResetBuff", After(resetWait, [this] { Reset(); }));
    else if (buffEvent)
        Start("EventBuff", After(eventWait, [this] { onNoReset.Fire(); }));
    else
        onNoReset.Fire();
}

void AreaNotification::OnCreate()
{
    // If several banners ask to be the instance, the one created last holds it.
    if (createInstance)
        instance = this;
}

void AreaNotification::OnStart()
{
    levelName.clear();
    locked = false;
}

void AreaNotification::Area_TextSet(const std::string& newText)
{
    WriteIfSet(areaText, newText);
}

void AreaNotification::Area_TextShow()
{
    // A show still pending from an earlier call is dropped first.
    Forward(areaAnim, &Animator::ResetTrigger, showTrigger);
    Forward(areaAnim, &Animator::SetTrigger, showTrigger);
    if (useAreaAudio)
        PlayAudio(areaAudClip);
}

void AreaNotification::PlayAudio(Ref<AudioClip> clip)
{
    PlayAtSourceVolume(areaAudSource, clip);
}

void AreaTrigger::Answer()
{
    // Without a banner the trigger stays armed, so it can answer a later entry after the holder
    // has handed one out.
    if (!areaNotif)
        return;
    areaNotif->Area_TextSet(areaName);
    areaNotif->Area_TextShow();
    locked = true;
}

void AreaTrigsHolder::StartInit()
{
    if (findOnStart) {
        // A banner that is already assigned is kept, but the trigger list is replaced by what the
        // search finds.
        if (!areaNotif)
            FindBanner();
        areaTrigs = FindAll<AreaTrigger>();
        std::erase_if(areaTrigs,
                      [](const Ref<AreaTrigger>& trigger) { return trigger->Owner().Name() != "AreaTrigger"; });
    }
    // With no search and no banner, the triggers keep the banners they were given themselves.
    if (findOnStart || areaNotif)
        HandOutBanner();
}

void AreaTrigsHolder::AreaTrigs_Reset()
{
    // Unlike StartInit, this replaces even an assigned banner. The trigger list is used as it
    // stands, without a new search.
    FindBanner();
    HandOutBanner();
    for (const Ref<AreaTrigger>& trigger : areaTrigs)
        Forward(trigger, &AreaTrigger::Reset);
}

void AreaTrigsHolder::FindBanner()
{
    areaNotif = FindByName(objectName)->Get<AreaNotification>();
}

void AreaTrigsHolder::HandOutBanner()
{
    for (const Ref<AreaTrigger>& trigger : areaTrigs) {
        if (trigger)
            trigger->areaNotif = areaNotif;
    }
}

}  // namespace Quorvath
