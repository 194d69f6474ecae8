/*
 * Holds small, separate rules for vehicles, driven by triggers, frames, a delay or calls from
 * outside. The bus adopts a player who stands in its trigger and lets him go when he leaves; the
 * other rules show a button, arm a car's contact damage by its speed, put the driver out, restore
 * the wheels and play a sound.
 */
#include "game/vehicles/car_rules.h"

#include "game/layers.h"
#include "game/tags.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_seat.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/health/character.h"
#include "platform/kits/character/health/contact_damage.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// So light that the bus does not feel him.
constexpr float PassengerMass = 1;
// Given to the player whenever he leaves the bus; the mass that he had before boarding is not
// remembered.
constexpr float PedestrianMass = 50;
/// In km/h.
constexpr float HarmlessSpeed = 25;
constexpr float WheelResetDelay = 2;

}  // namespace

REFLECT(PlayerInsideBus, FIELDS(cameraRigidbody));
REFLECT(VehicleButton, FIELDS(vehicleButton));
REFLECT(PoliceCarDamage, FIELDS(carController, objectDamage, isObjectDamageEnabled));
REFLECT(GetOutOnExplosion, FIELDS(carEnterExitVehicle), OPERATIONS(GetOutRagdoll));
REFLECT(ResetWheels,
        FIELDS(wheel_FR, wheel_FR_Position, wheel_FR_Rotation, wheel_FR_Scale, wheel_FL, wheel_FL_Position,
               wheel_FL_Rotation, wheel_FL_Scale, wheel_RR, wheel_RR_Position, wheel_RR_Rotation, wheel_RR_Scale,
               wheel_RL, wheel_RL_Position, wheel_RL_Rotation, wheel_RL_Scale),
        OPERATIONS(ResetWheelTransform));
REFLECT(VehicleHitSound, FIELDS(audioSource), OPERATIONS(PlaySounds));

void PlayerInsideBus::OnStart()
{
    cameraRigidbody = FindByName(FollowCamera::RigName)->Get<RigidBody>();
}

void PlayerInsideBus::OnTriggerStay(Collider& other)
{
    Object& rider = other.Owner();
    // The parent test comes first because this runs again and again while he stays inside: once
    // adopted, he is skipped. A tagged collider without a Character on its own object is not taken
    // aboard.
    if (rider.Parent().Get() == &Owner() || !rider.HasTag(Tag::Player) || !rider.Get<Character>())
        return;
    rider.SetParent(Owner());
    rider.Get<RigidBody>()->SetMass(PassengerMass);
    cameraRigidbody->interpolation = Interpolation::Interpolate;
}

void PlayerInsideBus::OnTriggerExit(Collider& other)
{
    Object& rider = other.Owner();
    // Only a rider whom this bus adopted is released, so a player with another parent keeps it,
    // along with his mass.
    if (rider.Parent().Get() != &Owner() || !rider.HasTag(Tag::Player))
        return;
    rider.SetParent({});
    rider.Get<RigidBody>()->SetMass(PedestrianMass);
    cameraRigidbody->interpolation = Interpolation::None;
}

void VehicleButton::OnTriggerEnter(Collider& other)
{
    if (other.Owner().Layer() == Layer::Vehicle)
        vehicleButton->SetActive(true);
}

void VehicleButton::OnTriggerExit(Collider& other)
{
    if (other.Owner().Layer() == Layer::Vehicle)
        vehicleButton->SetActive(false);
}

void PoliceCarDamage::OnStart()
{
    carController = Owner().Get<CarController>();
    objectDamage = Owner().Get<ContactDamage>();
    // OnFrame touches the damage only when its flag changes, so the component has to start out in
    // the state that a flag of false describes.
    objectDamage->SetEnabled(false);
}

void PoliceCarDamage::OnFrame()
{
    const bool isFast = carController->speed > HarmlessSpeed;
    // The exchange stores the new state and returns the old one, so the component is switched only
    // when the limit is crossed. Going from 25 to 26 enables it, 27 changes nothing, and a return
    // to 25 disables it.
    if (std::exchange(isObjectDamageEnabled, isFast) != isFast)
        objectDamage->SetEnabled(isFast);
}

void GetOutOnExplosion::GetOutRagdoll()
{
    // The car may have no driver, in which case nothing happens.
    if (const Ref<CarDriver> driver = carEnterExitVehicle->driver)
        driver->GetOut();
}

void ResetWheels::OnStart()
{
    // The method is called by name, so renaming it means changing this string and the OPERATIONS
    // entry too.
    CallLater("ResetWheelTransform", WheelResetDelay);
}

void ResetWheels::ResetWheelTransform()
{
    // The poses are local, so the wheels return to their places on the car wherever it has gone.
    // They come from the fields and not from the wheels at start, so the fields must be filled in
    // beforehand.
    wheel_FR->SetLocalPose({wheel_FR_Position, Euler(wheel_FR_Rotation), wheel_FR_Scale});
    wheel_FL->SetLocalPose({wheel_FL_Position, Euler(wheel_FL_Rotation), wheel_FL_Scale});
    wheel_RR->SetLocalPose({wheel_RR_Position, Euler(wheel_RR_Rotation), wheel_RR_Scale});
    wheel_RL->SetLocalPose({wheel_RL_Position, Euler(wheel_RL_Rotation), wheel_RL_Scale});
}

void VehicleHitSound::PlaySounds()
{
    audioSource->Play();
}

}  // namespace Quorvath
