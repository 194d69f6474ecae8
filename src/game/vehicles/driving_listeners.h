#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AiController;
class BoolValue;
class CarDriver;
class CarSceneManager;
class CarSeat;
class EldrithSpawner;
class MeleeAi;
class ShooterAi;

/// Hears of the player getting into a car and out of it, for as long as it is enabled.
class DrivingListener : public Component {
public:
    void PlayerEnteredVehicle(Ref<CarDriver> /*player*/ = {}, Ref<CarSeat> /*vehicle*/ = {}) { OnDriving(true); }
    void PlayerExitedVehicle(Ref<CarDriver> /*player*/ = {}, Ref<CarSeat> /*vehicle*/ = {}) { OnDriving(false); }

    void OnEnable() override;
    void OnDisable() override;

private:
    virtual void OnDriving(bool isDriving) = 0;
};

/// Keeps the shared flag that says whether the player drives.
class IsPlayerInVehicle : public DrivingListener {
public:
    Ref<BoolValue> isPlayerInVehicle;

private:
    void OnDriving(bool isDriving) override;
};

/// Sets the AI on its object upon the player's car, and upon the player again when he gets out.
class AICheckCurrentTarget : public DrivingListener {
public:
    Ref<BoolValue> isPlayerInVehicle;
    Ref<CarSceneManager> carSceneManager;
    Ref<Object> playerTransform;
    Ref<AiController> _vControlAI;
    Ref<MeleeAi> _vControlAIMelee;
    Ref<ShooterAi> _vControlAIShooter;
    /// It has caught up with a drive that was under way, which it does only once.
    bool targetSet = false;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    void OnDriving(bool isDriving) override;
};

/// Centres the world spawner on the player's car while he drives, and on his body again when he gets out.
class EldrithPlayerAssignRuntime : public DrivingListener {
public:
    Ref<CarSceneManager> carSceneManager;
    Ref<EldrithSpawner> eldrithSpawner;
    /// The player's body.
    Ref<Object> playerTransform;

private:
    void OnDriving(bool isDriving) override;
};

}  // namespace Quorvath
