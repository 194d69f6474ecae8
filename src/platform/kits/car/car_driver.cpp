/*
 * Moves the player between walking and driving. Getting in claims the seat, switches off the
 * player's own components, makes the solid colliders triggers and tells the scene manager; leaving
 * undoes all of it. During a drive `OnFrame` passes the inputs to the car, and `OnLateFrame` keeps
 * the player on it or ends the drive. Every way out runs through `LeaveSeat`, so the lists filled
 * by `Suspend` are always handed back by `Resume`.
 */
#include "platform/kits/car/car_driver.h"

#include "platform/content/scenes.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/character/actions/player_actions.h"
#include "platform/kits/character/camera/target_lock.h"
#include "platform/kits/character/player/combat_input.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"

namespace Quorvath {
namespace {

// One pair of events serves all drivers, so a listener needs no particular driver and learns from
// the arguments who got in or out of which seat.
struct DrivingEvents : Service {
    CarDriver::Event entered;
    CarDriver::Event exited;
};

template <class... Kinds>
bool IsOneOf(const Ref<Component>& component)
{
    return (component.As<Kinds>() || ...);
}

void TellManager(Ref<CarController> car)
{
    if (const Ref<CarSceneManager> manager = CarSceneManager::InScene())
        manager->SetPlayerVehicle(car);
}

}  // namespace

REFLECT(CarDriver,
        FIELDS(enterExitInput, steerInput, throttleInput, brakeInput, handbrakeInput, reach, alsoSuspended, seat),
        OPERATIONS(IsDriving, GetIn, GetInNearest, GetOut));

CarDriver::Event& CarDriver::Entered()
{
    return Engine::Get<DrivingEvents>().entered;
}

CarDriver::Event& CarDriver::Exited()
{
    return Engine::Get<DrivingEvents>().exited;
}

void CarDriver::GetIn(Ref<CarSeat> freeSeat)
{
    if (isDriving_ || !IsAlive(Owner()) || !freeSeat->IsFree())
        return;
    isDriving_ = true;
    // The seat comes first, because `RideAlong` and the lookup of the car read it. `Entered` fires
    // last, when the whole state is in place.
    seat = freeSeat;
    seat->driver = this;
    car_ = seat->Owner().Get<CarController>();
    Suspend();
    RideAlong();
    TellManager(car_);
    Entered().Fire(this, freeSeat);
}

void CarDriver::GetInNearest()
{
    const Vec3 waist = Owner().Position() + WorldUp;
    std::vector<Ref<Collider>> hulls;
    Physics::OverlapSphere(waist, reach, hulls, {LayerMask::Of(Layers::Vehicle), Triggers::Ignore});

    Ref<CarSeat> nearest;
    float least = Physics::Unlimited;
    for (const Ref<Collider>& hull : hulls) {
        const Ref<CarSeat> candidate = hull->Owner().GetInParents<CarSeat>();
        // Measured to the surface of the hull and not to its centre, so a long vehicle whose side
        // is close can win over a small one farther off.
        const float distance = Distance(waist, hull->ClosestPoint(waist));
        if (candidate && candidate->IsFree() && distance < least) {
            nearest = candidate;
            least = distance;
        }
    }
    if (nearest)
        GetIn(nearest);
}

void CarDriver::GetOut()
{
    if (!isDriving_)
        return;
    if (seat)
        Owner().SetPosition(seat->ExitPoint());
    LeaveSeat();
}

void CarDriver::OnCreate()
{
    controls_ = Owner().Get<CombatInput>();
    Scenes::Get().unloading.Add(this, &CarDriver::GetOut);
}

void CarDriver::OnFrame()
{
    const Ref<Character> character = Owner().Get<Character>();
    // A player without `CombatInput` or `Character` counts as free.
    const bool isFree = !(controls_ && controls_->isMovementLocked) && (!character || character->CanAct());
    if (isFree && Time::Scale() > 0 && enterExitInput.WasPressed())
        isDriving_ ? GetOut() : GetInNearest();

    if (!car_)
        return;
    // The car holds its last inputs until told otherwise, so a player who cannot act has to park
    // it, or it would drive on.
    if (isFree)
        car_->Drive(throttleInput.Axis() - brakeInput.Axis(), steerInput.Axis(), handbrakeInput.IsHeld());
    else
        car_->Park();
}

// The order of the tests matters. A player whom something else has moved must stay there, so that
// case comes first and skips the exit point, which `GetOut` would use.
void CarDriver::OnLateFrame()
{
    if (!isDriving_)
        return;
    // The game may send the player elsewhere in mid-drive, to the hospital or on a fast travel.
    if (Owner().Position() != seatedAt_)
        LeaveSeat();
    else if (!seat || !seat->IsRunning() || !IsAlive(Owner()))
        GetOut();
    else
        RideAlong();
}

void CarDriver::Suspend()
{
    // Only what is enabled or solid now is listed, so that `Resume` does not switch on a component
    // that was already off, or make a real trigger solid.
    for (const Ref<Component>& component : Owner().GetAllInChildren<Component>(Inactive::Include)) {
        if (component->IsEnabled() &&
            IsOneOf<Renderer, PlayerController, CombatInput, PlayerActions, TargetLock>(component))
            suspended_.push_back(component);
        if (const Ref<Collider> collider = component.As<Collider>(); collider && !collider->isTrigger)
            softened_.push_back(collider);
    }
    for (const Ref<Component>& component : alsoSuspended)
        if (component && component->IsEnabled() && !Contains(suspended_, component))
            suspended_.push_back(component);
    for (const Ref<Component>& component : suspended_)
        component->SetEnabled(false);
    for (const Ref<Collider>& collider : softened_)
        collider->SetTrigger(true);
}

void CarDriver::Resume()
{
    // The lists are emptied before the loop, so whatever the changes set off finds them clear.
    // Entries destroyed during the drive are skipped.
    for (const Ref<Collider>& collider : std::exchange(softened_, {})) {
        if (collider)
            collider->SetTrigger(false);
    }
    for (const Ref<Component>& component : std::exchange(suspended_, {})) {
        if (component)
            component->SetEnabled(true);
    }
}

void CarDriver::RideAlong()
{
    const Object& car = seat->Owner();
    Owner().SetPositionAndRotation(car.Position(), Euler(0, Yaw(car.Forward()), 0));
    // Read back from the object and not taken from the car, because `OnLateFrame` compares it
    // exactly and any difference ends the drive.
    seatedAt_ = Owner().Position();
}

void CarDriver::LeaveSeat()
{
    // The state is cleared before anything else is called, so a nested `GetOut` does nothing and a
    // listener of `Exited` may start a new drive at once. `left` keeps the seat for that event.
    isDriving_ = false;
    const Ref<CarSeat> left = std::exchange(seat, {});
    if (left)
        left->driver = {};
    if (const Ref<CarController> car = std::exchange(car_, {}))
        car->Park();
    Resume();
    TellManager({});
    Exited().Fire(this, left);
}

}  // namespace Quorvath
