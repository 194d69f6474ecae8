/*
 * Records the car the player drives and switches the view to match: the driving camera is active
 * with a car, the walking camera without one. At creation it tags its own object, which is how
 * `InScene` finds it, and starts with the driving camera off.
 */
#include "platform/kits/car/car_scene_manager.h"

#include "platform/kits/car/car_kit.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(CarSceneManager, PRIORITY(-100), FIELDS(activePlayerVehicle, activePlayerCamera, walkingCamera));

Ref<CarSceneManager> CarSceneManager::InScene()
{
    const Ref<Object> object = FindByTag(CarKit::SceneManagerTag);
    return object ? object->Get<CarSceneManager>() : nullptr;
}

void CarSceneManager::SetPlayerVehicle(Ref<CarController> vehicle)
{
    activePlayerVehicle = vehicle;
    // Without a driving camera the car is still recorded, but the walking camera must stay on, or
    // nothing would take its place.
    if (!activePlayerCamera)
        return;
    activePlayerCamera->Owner().SetActive(static_cast<bool>(vehicle));
    if (vehicle)
        activePlayerCamera->Follow(vehicle->Owner());

    if (!walkingCamera || !walkingCamera->camera)
        return;
    // The rig itself stays active, because the game looks it up by name.
    if (Object& eye = walkingCamera->camera->Owner(); &eye != &walkingCamera->Owner())
        eye.SetActive(!vehicle);
    else
        walkingCamera->camera->SetEnabled(!vehicle);
    if (!vehicle)
        walkingCamera->Reinitialise();
}

void CarSceneManager::OnCreate()
{
    Owner().SetTag(CarKit::SceneManagerTag);
    if (!walkingCamera)
        walkingCamera = Find<FollowCamera>();
    // Inactive objects are searched too, since this camera's object may already be switched off in
    // the scene.
    if (!activePlayerCamera)
        activePlayerCamera = Find<CarCamera>(Inactive::Include);
    if (activePlayerCamera) {
        activePlayerCamera->FindCamera();
        activePlayerCamera->Owner().SetActive(false);
    }
}

}  // namespace Quorvath
