#include "game/vehicles/camera_switches.h"

#include "platform/kits/car/car_camera.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/impostor/impostor.h"
#include "platform/kits/optimizer/distance_optimizer.h"
#include "platform/kits/values/shared_values.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(OptimizersCamera,
        FIELDS(isPlayerInVehicle, playerCamera, carCamera, isPlayerCameraAssigned, isCarCameraAssigned));
REFLECT(ImpostorRuntimeCamera, FIELDS(impostorCamera, isPlayerInVehicle, carSceneManager, isCameraAssigned));
REFLECT(CameraDepthTextureOcean, FIELDS(playerCamera, carCamera, oceanWater),
        OPERATIONS(EnableBeachWater, DisableBeachWater));

void OptimizersCamera::OnFrame()
{
    const bool isDriving = isPlayerInVehicle->value;
    if (isDriving ? isCarCameraAssigned : isPlayerCameraAssigned)
        return;
    DistanceOptimizer::SetMainCamera(isDriving ? carCamera : playerCamera);
    isCarCameraAssigned = isDriving;
    isPlayerCameraAssigned = !isDriving;
}

void ImpostorRuntimeCamera::OnFrame()
{
    if (isCameraAssigned || !isPlayerInVehicle->value)
        return;
    impostorCamera->mainCamera = carSceneManager->activePlayerCamera->actualCamera;
    isCameraAssigned = true;
}

// A camera is out of use when its object is hidden, and also when it is switched off on an object that stays, as the
// walking camera is on its rig while the player drives.
void CameraDepthTextureOcean::EnableBeachWater()
{
    oceanWater->SetActive(true);
    for (const Ref<Camera>& camera : {playerCamera, carCamera})
        if (camera->IsRunning())
            camera->depthTextureMode = DepthTextureMode::Depth;
}

void CameraDepthTextureOcean::DisableBeachWater()
{
    oceanWater->SetActive(false);
    for (const Ref<Camera>& camera : {playerCamera, carCamera})
        if (!camera->IsRunning())
            camera->depthTextureMode = DepthTextureMode::None;
}

}  // namespace Quorvath
