#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioSource;
class CarController;
class CarSeat;
class ContactDamage;
class RigidBody;

/// Carries the player along while he stands in the bus's trigger.
class PlayerInsideBus : public Component {
public:
    Ref<RigidBody> cameraRigidbody;

    void OnStart() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Shows the enter button when a drivable car comes into its trigger, and hides it when any one leaves.
class VehicleButton : public Component {
public:
    Ref<Object> vehicleButton;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Lets a police car hurt what it hits only while it is fast.
class PoliceCarDamage : public Component {
public:
    Ref<CarController> carController;
    Ref<ContactDamage> objectDamage;
    bool isObjectDamageEnabled = false;

    void OnStart() override;
    void OnFrame() override;
};

/// Throws the driver out of a car that explodes.
class GetOutOnExplosion : public Component {
public:
    Ref<CarSeat> carEnterExitVehicle;

    void GetOutRagdoll();
};

/// Puts a car's wheels at stored local poses shortly after it starts.
class ResetWheels : public Component {
public:
    Ref<Object> wheel_FR;
    Vec3 wheel_FR_Position, wheel_FR_Rotation, wheel_FR_Scale;
    Ref<Object> wheel_FL;
    Vec3 wheel_FL_Position, wheel_FL_Rotation, wheel_FL_Scale;
    Ref<Object> wheel_RR;
    Vec3 wheel_RR_Position, wheel_RR_Rotation, wheel_RR_Scale;
    Ref<Object> wheel_RL;
    Vec3 wheel_RL_Position, wheel_RL_Rotation, wheel_RL_Scale;

    void ResetWheelTransform();

    void OnStart() override;
};

/// The sound of a hit on a vehicle.
class VehicleHitSound : public Component {
public:
    Ref<AudioSource> audioSource;

    void PlaySounds();
};

}  // namespace Quorvath
