/*
 * Carries out a rest in separate stages that bindings call in turn: start, settle, finish and
 * return. The middle stage moves the camera and the player to their rest marks, and the late end
 * brings the player to the reset mark and hands the camera back. Both moves depend on the same two
 * options, so these should not change during a rest.
 */
#include "world/rest/rest_cont.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vRestCont::RestOptions, FIELDS(useRestPos, useCamPos, restingTime, useRestSound, audClip));
REFLECT(vRestCont::Events, FIELDS(startRest, restMidWait, midRest, endRest, lateEndWait, lateEndRest));
REFLECT(vRestCont,
        FIELDS(vThirdPerCam, camTrans, audSource, restOptions, events, playerTrans, restPos, resetPos, camPos, resting,
               locked),
        OPERATIONS(Rest_Start, Rest_Mid, Rest_End, Rest_EndLate, Player_Set, Rest_PositionSet, Reset_PositionSet,
                   Cam_PositionSet, Player_Clear, Rest_PositionClear, Reset_PositionClear, Cam_PositionClear));

void vRestCont::Rest_Start()
{
    events.startRest.Fire();
    resting = true;
}

void vRestCont::Rest_Mid(bool delay)
{
    if (delay)
        Start("Rest_MidBuff", Rest_MidBuff());
    else
        SitDown();
}

Routine vRestCont::Rest_MidBuff()
{
    co_await Seconds(events.restMidWait);
    if (restOptions.useRestSound)
        PlayAtSourceVolume(audSource, restOptions.audClip);
    SitDown();
}

void vRestCont::SitDown()
{
    if (restOptions.useCamPos) {
        // The follow camera is switched off before the camera is placed, or it could pull the
        // camera away from its mark.
        Forward(vThirdPerCam, &Component::SetEnabled, false);
        PutAt(camTrans, camPos);
    }
    if (restOptions.useRestPos)
        PutAt(playerTrans, restPos);
    // Listeners run after both moves, so they find the player and the camera already in place.
    events.midRest.Fire();
}

void vRestCont::Rest_End(bool delay)
{
    if (delay)
        Start("Rest_EndBuff", After(restOptions.restingTime, [this] { events.endRest.Fire(); }));
    else
        events.endRest.Fire();
}

void vRestCont::Rest_EndLate(bool delay)
{
    if (delay)
        Start("Rest_EndLateBuff", After(events.lateEndWait, [this] { GetUp(true); }));
    else
        GetUp(false);
}

void vRestCont::GetUp(bool reinitialisesCamera)
{
    // The player is moved before the camera resumes, so a camera that reinitialises starts from
    // the reset position and not from the rest pose.
    if (restOptions.useRestPos)
        PutAt(playerTrans, resetPos);
    if (restOptions.useCamPos && vThirdPerCam) {
        vThirdPerCam->SetEnabled(true);
        if (reinitialisesCamera)
            vThirdPerCam->Reinitialise();
    }
    events.lateEndRest.Fire();
}

}  // namespace Quorvath
