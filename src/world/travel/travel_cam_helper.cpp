/*
 * Builds a temporary camera rig for finding travel poses, steers it each frame and takes it down
 * again. CamDupe_Create remembers the player's place and hides the canvases; CamDupe_Clear uses
 * those records to restore both, so the two belong in pairs. In between, OnFrame eases the rig
 * towards the steered height, yaw and tilt.
 */
#include "world/travel/travel_cam_helper.h"

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "save/connector.h"
#include "save/player/current_player.h"
#include "world/steps.h"
#include "world/travel/travel_cam.h"

namespace Quorvath {

REFLECT(TravelCamHelper,
        FIELDS(travelCamCont, turnSmoothing, yPosHolder, yRotHolder, tilt, camHolder, pivot, player, origPlayPos,
               origPlayRot, pivotEulers, pivotTargetRot, transformTargetRot, target, uiObjs, canMove, initLook),
        OPERATIONS(prevPrefab, CamDupe_Create, CamDupe_Clear, Rots_Catch, Rots_Reset));

void TravelCamHelper::CamDupe_Create()
{
    const TravelCamCont& settings = *travelCamCont;
    camHolder = Object::Create("TravelCam_Preview");
    pivot = Object::Create("Pivot", camHolder);
    Object::Create("Dupe Camera", pivot)->Add<Camera>();
    PutAt(camHolder, settings.travelTrans);
    pivot->SetPosition({settings.distance, settings.height, settings.distance});
    EnableGameCamera(false);

    // The place is recorded before the move, since CamDupe_Clear puts the player back from it.
    player = CurrentPlayer({});
    if (player) {
        origPlayPos = player->Position();
        origPlayRot = player->EulerAngles();
        PutAt(player, settings.travelTrans);
    }
    for (const Ref<Canvas>& canvas : FindAll<Canvas>())
        uiObjs.emplace_back(canvas->Owner());
    ShowAll(uiObjs, false);
    prevCanvas = {};
    canMove = initLook = true;
}

void TravelCamHelper::OnFrame()
{
    constexpr float PivotYaw = -131;

    if (!travelCamCont || !camHolder || !canMove)
        return;
    // Reads and clears the flag in one step, so the first look is taken once for each rig.
    if (std::exchange(initLook, false))
        TakeFirstLook();

    transformTargetRot = Euler(0, yRotHolder, 0);
    pivotTargetRot = Euler(tilt, PivotYaw, 0);
    target = {travelCamCont->distance, yPosHolder, travelCamCont->distance};

    // The share of the remaining way covered per frame, not per second. At 0.1, a turn of 10
    // degrees advances by 1, then by 0.9; at 0 or below the share becomes 1 and the rig jumps to
    // its target.
    const float share = turnSmoothing > 0 ? turnSmoothing : 1;
    pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), pivotTargetRot, share));
    camHolder->SetLocalRotation(Slerp(camHolder->LocalRotation(), transformTargetRot, share));
    pivot->SetLocalPosition(Lerp(pivot->LocalPosition(), target, share));
}

void TravelCamHelper::TakeFirstLook()
{
    constexpr float FirstTilt = 8;

    pivot->LookAt(travelCamCont->travelTrans->Position());
    // Only the yaw of the look is kept; tilt and roll are fixed.
    pivot->SetEulerAngles({FirstTilt, pivot->EulerAngles().y, 0});
    tilt = FirstTilt;
    yRotHolder = camHolder->EulerAngles().y;
    yPosHolder = pivot->Position().y;
    Rots_Catch();
}

void TravelCamHelper::Rots_Catch()
{
    pivotEulers = pivot->EulerAngles();
    pivotTargetRot = pivot->LocalRotation();
    transformTargetRot = camHolder->LocalRotation();
}

void TravelCamHelper::Rots_Reset()
{
    pivotEulers = target = Vec3();
    // All zeros is not a rotation, but OnFrame computes both targets afresh before using them.
    pivotTargetRot = transformTargetRot = Quat(0, 0, 0, 0);
}

void TravelCamHelper::CamDupe_Clear()
{
    // Stops OnFrame from steering before the rig is destroyed.
    canMove = false;
    Rots_Reset();
    DestroyNow(camHolder);
    DestroyNow(prevCanvas);
    if (player)
        player->SetPositionAndRotation(origPlayPos, Euler(origPlayRot));
    // Emptying the list as it is read keeps the next preview from collecting the same canvases
    // twice.
    ShowAll(std::exchange(uiObjs, {}), true);
    EnableGameCamera(true);
    yPosHolder = yRotHolder = tilt = 0;
}

void TravelCamHelper::EnableGameCamera(bool enabled)
{
    if (const Ref<Object> rig = travelCamCont->camTrans)
        Forward(rig->Get<Camera>(), &Component::SetEnabled, enabled);
}

}  // namespace Quorvath
