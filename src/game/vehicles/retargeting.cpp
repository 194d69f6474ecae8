/*
 * Points enemies and watching figures at the player or his car by polling the shared driving flag.
 * AssignPlayerRuntime switches both ways, its two assigned flags making each switch run once; the
 * look-at classes set their target once and then leave it. The lookups happen in OnStart or
 * OnFrame, so the named or tagged object must be in the scene by then.
 */
#include "game/vehicles/retargeting.h"

#include "game/tags.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/character/camera/face_target.h"
#include "platform/kits/look/look_animator.h"
#include "platform/kits/values/shared_values.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(AssignPlayerRuntime, FIELDS(targetLookAtScript, player, playerName, isPlayerInVehicle, isPlayerAssigned,
                                    isVehicleAssigned, carSceneManager, playerAttackSensor, vehicleAttackSensor));
REFLECT(AssignPlayerHairToLookAt, FIELDS(_lookAnimator, isPlayerInVehicle, isPlayerHairAssigned));
REFLECT(FindPlayerToLookAt);

void AssignPlayerRuntime::OnStart()
{
    carSceneManager = CarSceneManager::InScene();
}

void AssignPlayerRuntime::OnFrame()
{
    // Both flags start false, so the first frame picks a side. Getting in runs AssignVehicle,
    // which swaps the flags, and later frames do nothing until the player gets out.
    if (isPlayerInVehicle->value && !isVehicleAssigned)
        AssignVehicle();
    if (!isPlayerInVehicle->value && !isPlayerAssigned)
        AssignPlayer();
}

void AssignPlayerRuntime::AssignVehicle()
{
    vehicleAttackSensor->SetActive(true);
    playerAttackSensor->SetActive(false);
    targetLookAtScript->target = carSceneManager->activePlayerVehicle->Owner();
    isPlayerAssigned = false;
    isVehicleAssigned = true;
}

void AssignPlayerRuntime::AssignPlayer()
{
    playerAttackSensor->SetActive(true);
    vehicleAttackSensor->SetActive(false);
    player = FindByName(playerName);
    targetLookAtScript->target = *player;
    isPlayerAssigned = true;
    isVehicleAssigned = false;
}

void AssignPlayerHairToLookAt::OnStart()
{
    _lookAnimator = Owner().Get<LookAnimator>();
}

void AssignPlayerHairToLookAt::OnFrame()
{
    if (isPlayerHairAssigned || isPlayerInVehicle->value)
        return;
    _lookAnimator->objectToFollow = *FindByTag(Tag::PlayerHair);
    isPlayerHairAssigned = true;
}

void FindPlayerToLookAt::OnStart()
{
    Owner().Get<LookAnimator>()->objectToFollow = *FindByTag(Tag::PlayerHair);
}

}  // namespace Quorvath
