#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CarDriver;

/// Lets the player get into the car whose `CarController` and `BoxCollider` are on the same object.
class CarSeat : public Component {
public:
    /// Empty while nobody is in.
    Ref<CarDriver> driver;

    /// Not taken, and not in a wreck.
    bool IsFree() const;
    /// Free ground beside the car, on the driver's side if it can be; failing all sides, the roof.
    Vec3 ExitPoint() const;
};

}  // namespace Quorvath
