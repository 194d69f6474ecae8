/*
 * Relays the car driver's entered and exited events to whatever must follow the player between
 * foot and car. The base class subscribes while enabled and turns both events into one
 * OnDriving(bool) call, which each derived class answers: one writes the shared flag, one
 * retargets the AI components on its object, one gives the spawner a new centre. The AI class also
 * polls that flag, for a drive it did not hear begin.
 */
#include "game/vehicles/driving_listeners.h"

#include <array>

#include "game/conventions.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/values/shared_values.h"
#include "platform/reflect/reflect.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(DrivingListener, OPERATIONS(PlayerEnteredVehicle, PlayerExitedVehicle), OVERLOAD(PlayerEnteredVehicle),
        OVERLOAD(PlayerExitedVehicle));
REFLECT(IsPlayerInVehicle, BASE(DrivingListener), FIELDS(isPlayerInVehicle));
REFLECT(AICheckCurrentTarget, BASE(DrivingListener),
        FIELDS(isPlayerInVehicle, carSceneManager, playerTransform, _vControlAI, _vControlAIMelee, _vControlAIShooter,
               targetSet));
REFLECT(EldrithPlayerAssignRuntime, BASE(DrivingListener), FIELDS(carSceneManager, eldrithSpawner, playerTransform));

void DrivingListener::OnEnable()
{
    CarDriver::Entered().Add(this, &DrivingListener::PlayerEnteredVehicle);
    CarDriver::Exited().Add(this, &DrivingListener::PlayerExitedVehicle);
}

void DrivingListener::OnDisable()
{
    CarDriver::Entered().Remove(this);
    CarDriver::Exited().Remove(this);
}

void IsPlayerInVehicle::OnDriving(bool isDriving)
{
    isPlayerInVehicle->Set(isDriving);
}

// Overrides the base version, so it has to call it, or the driving events would not reach this
// object.
void AICheckCurrentTarget::OnEnable()
{
    carSceneManager = CarSceneManager::InScene();
    DrivingListener::OnEnable();
}

void AICheckCurrentTarget::OnStart()
{
    _vControlAI = Owner().Get<AiController>();
    _vControlAIMelee = Owner().Get<MeleeAi>();
    _vControlAIShooter = Owner().Get<ShooterAi>();
}

// An AI enabled after the player got in receives no entered event, so the flag is polled until the
// car has been set once as target.
void AICheckCurrentTarget::OnFrame()
{
    if (targetSet || !_vControlAI || !isPlayerInVehicle->value)
        return;
    _vControlAI->SetCurrentTarget(carSceneManager->activePlayerVehicle->Owner());
    targetSet = true;
}

void AICheckCurrentTarget::OnDriving(bool isDriving)
{
    for (const Ref<AiController>& ai :
         std::array<Ref<AiController>, 3>{_vControlAI, _vControlAIMelee, _vControlAIShooter}) {
        if (!ai)
            continue;
        // Looked up on getting out, so the target is the player object present at that moment.
        if (!isDriving)
            playerTransform = FindByName(PlayerObjectName);
        ai->SetCurrentTarget(isDriving ? carSceneManager->activePlayerVehicle->Owner() : playerTransform);
    }
}

void EldrithPlayerAssignRuntime::OnDriving(bool isDriving)
{
    eldrithSpawner->SetPlayerTransform(isDriving ? Ref<Object>(carSceneManager->activePlayerVehicle->Owner())
                                                 : playerTransform);
}

}  // namespace Quorvath
