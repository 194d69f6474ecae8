/*
 * Moves the camera to the pose stored for fast travel's current place, and later hands it back to
 * the follow camera. Both steps can be run at once or after a wait, which has to be set before the
 * delayed call.
 */
#include "world/travel/travel_cam.h"

#include "platform/kits/character/camera/follow_camera.h"
#include "platform/reflect/reflect.h"
#include "world/travel/easy_travel.h"
#include "world/travel/travel_cam_helper.h"

namespace Quorvath {

REFLECT(TravelCam_Save::Location, FIELDS(name, position, rotation));
REFLECT(TravelCam_Save::Areas, FIELDS(name, location));
REFLECT(TravelCam_Save, FIELDS(areas));
REFLECT(TravelCamCont,
        FIELDS(travCamHelper, easyTravel, vThirdPerCam, camTrans, areas, travelCamSave, height, distance, travelTrans,
               camUpd_Wait, camRel_Wait),
        OPERATIONS(Camera_Update, CameraUpdate_Delay, CameraDelay_Update, Camera_Release, CameraRelease_Delay,
                   CameraRelDelay_Update));

void TravelCamCont::Camera_Update()
{
    // The areas here are indexed with fast travel's own numbers, so they must list the same places
    // in the same order.
    const TravelCam_Save::Location& pose = Slot(Slot(areas, easyTravel->curArea).location, easyTravel->curLocation);
    // Switched off before the move, so that following the player does not pull the camera off the
    // pose.
    if (vThirdPerCam)
        vThirdPerCam->SetEnabled(false);
    camTrans->SetPositionAndRotation(pose.position, Euler(pose.rotation));
}

void TravelCamCont::CameraUpdate_Delay()
{
    Start("CamUpd_Buff", After(camUpd_Wait, [this] { Camera_Update(); }));
}

void TravelCamCont::Camera_Release()
{
    vThirdPerCam->SetEnabled(true);
    vThirdPerCam->Reinitialise();
}

void TravelCamCont::CameraRelease_Delay()
{
    Start("CamRel_Buff", After(camRel_Wait, [this] { Camera_Release(); }));
}

}  // namespace Quorvath
