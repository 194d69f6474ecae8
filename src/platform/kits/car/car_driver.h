#pragma once

#include "platform/kits/car/car_seat.h"
#include "platform/kits/character/controls/generic_input.h"

namespace Quorvath {

class CarController;
class CombatInput;

/// Lets the player get into cars, drive them and get out. The player's object stays active and rides along: unseen,
/// unhurt and not solid, but still entering triggers.
class CarDriver : public Component {
public:
    using Event = Callbacks<Ref<CarDriver>, Ref<CarSeat>>;

    GenericInput enterExitInput{"F", "Y", "Y"};
    GenericInput steerInput{"Horizontal", "LeftAnalogHorizontal", "Horizontal"};
    GenericInput throttleInput{"Vertical", "RT", "Vertical"};
    /// Taken off the throttle.
    GenericInput brakeInput{"", "LT", ""};
    GenericInput handbrakeInput{"Space", "X", "X"};
    /// How near a car must be.
    float reach = 2.5f;
    /// Further components to switch off for the drive, on the player or anywhere else (a prompt of the HUD).
    std::vector<Ref<Component>> alsoSuspended;

    /// Empty on foot.
    Ref<CarSeat> seat;

    /// These two take turns, and the scene manager is up to date when they fire. Leaving a scene ends a drive.
    static Event& Entered();
    static Event& Exited();

    bool IsDriving() const { return isDriving_; }
    /// Does nothing unless the player is on foot and the seat is free.
    void GetIn(Ref<CarSeat> freeSeat);
    void GetInNearest();
    /// Also the forced exit.
    void GetOut();

    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

private:
    void Suspend();
    void Resume();
    void RideAlong();
    /// Ends the drive where the player now is.
    void LeaveSeat();

    Ref<CombatInput> controls_;
    Ref<CarController> car_;
    bool isDriving_ = false;
    Vec3 seatedAt_;
    std::vector<Ref<Component>> suspended_;
    std::vector<Ref<Collider>> softened_;
};

}  // namespace Quorvath
