#pragma once

#include "game/conventions.h"
#include "platform/scene/component.h"

namespace Quorvath {

class BoolValue;
class CarSceneManager;
class FaceTarget;
class LookAnimator;

/// Swaps an enemy's attack sensor and what it faces between the player's body and his car.
class AssignPlayerRuntime : public Component {
public:
    Ref<FaceTarget> targetLookAtScript;
    Ref<Object> player;
    std::string playerName{PlayerObjectName};
    Ref<BoolValue> isPlayerInVehicle;
    bool isPlayerAssigned = false;
    bool isVehicleAssigned = false;
    Ref<CarSceneManager> carSceneManager;
    Ref<Object> playerAttackSensor;
    Ref<Object> vehicleAttackSensor;

    void OnStart() override;
    void OnFrame() override;

private:
    void AssignVehicle();
    void AssignPlayer();
};

/// Has a figure watch the player's head, from the first time that he is on foot.
class AssignPlayerHairToLookAt : public Component {
public:
    Ref<LookAnimator> _lookAnimator;
    Ref<BoolValue> isPlayerInVehicle;
    bool isPlayerHairAssigned = false;

    void OnStart() override;
    void OnFrame() override;
};

/// Has a figure watch the player's head from the start.
class FindPlayerToLookAt : public Component {
public:
    void OnStart() override;
};

}  // namespace Quorvath
