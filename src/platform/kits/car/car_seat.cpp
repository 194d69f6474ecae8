/*
 * Tells whether a car can be entered and finds a place to stand beside it, by probing its four
 * sides with rays against solid things other than the car.
 */
#include "platform/kits/car/car_seat.h"

#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_kit.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(CarSeat, FIELDS(driver), OPERATIONS(IsFree, ExitPoint));

bool CarSeat::IsFree() const
{
    return IsRunning() && !driver && !Owner().Get<CarController>()->IsWrecked();
}

Vec3 CarSeat::ExitPoint() const
{
    constexpr float Elbowroom = 0.45f;
    constexpr float Deepest = 3;

    const Shape hull = Owner().GetInChildren<BoxCollider>()->WorldShape();
    const Quat heading = Euler(0, Yaw(Owner().Forward()), 0);
    const QueryFilter others(CarKit::Solids, Triggers::Ignore, &Owner());
    for (const Vec3& side : {-WorldRight, WorldRight, -WorldForward, WorldForward}) {
        // Each side is scaled by the hull's own half size: a half width of 1 m puts the point 1.9
        // m from the centre.
        const Vec3 way = heading * (side * (hull.half + 2 * Elbowroom));
        if (Physics::Raycast(hull.center, way, Length(way) + Elbowroom, others))
            continue;
        // A side with no ground within 3 m below is passed over, so nobody is set down over a
        // drop.
        if (const auto ground = Physics::Raycast(hull.center + way, -WorldUp, Deepest, others))
            return ground->point;
    }
    return hull.center + WorldUp * hull.Box().Extents().y;
}

}  // namespace Quorvath
