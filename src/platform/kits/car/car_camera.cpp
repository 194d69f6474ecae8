/*
 * Keeps a camera behind a car in late frames. It turns smoothly toward the car's heading, tilts
 * the arm up to see over people, then shortens it where a wall is in the way. Yaw, lift and reach
 * carry over from frame to frame.
 */
#include "platform/kits/car/car_camera.h"

#include "platform/kits/look/look_over.h"
#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(CarCamera, FIELDS(actualCamera, target, distance, height, lookHeight, turnSmoothing, obstacles, people),
        OPERATIONS(Follow));

void CarCamera::Follow(Ref<Object> car)
{
    target = car;
    yaw_ = Yaw(car->Forward());
    reach_ = 1;
    lift_ = 0;
    // Placed at once, with the yaw already the car's, so there is no swing from the previous view.
    CarCamera::OnLateFrame();
}

void CarCamera::FindCamera()
{
    if (!actualCamera)
        actualCamera = Owner().GetInChildren<Camera>(Inactive::Include);
}

void CarCamera::OnLateFrame()
{
    constexpr float Clearance = 0.3f;
    constexpr float RecoveryRate = 1.5f;
    constexpr float LiftRate = 60;
    constexpr float MaxLift = 50;

    if (!target)
        return;
    // The exponential keeps the pace the same at any frame rate: a smoothing of 4 closes about a
    // third of the angle in 0.1 seconds.
    yaw_ += DeltaAngle(yaw_, Yaw(target->Forward())) * (1 - std::exp(-turnSmoothing * Time::Delta()));
    const Vec3 focus = target->Position() + WorldUp * lookHeight;
    const Quat heading = Euler(0, yaw_, 0);
    const Vec3 localArm(0, height - lookHeight, -distance);

    // The sight reaches down to the car's tail lights, about half a car behind its middle and half a metre up.
    const LookOver over{.people = people,
                        .walls = obstacles,
                        .maxLift = MaxLift,
                        .clearance = Clearance,
                        .lowPoint = {0, 0.5f - lookHeight, -2},
                        .ignored = target.Get()};
    const float wantedLift = over.LeastLift(focus, heading, localArm);
    // Up quickly, down as slowly as it backs out of a wall.
    const float rate = (wantedLift > lift_ ? LiftRate : RecoveryRate * MaxLift) * Time::Delta();
    lift_ += std::clamp(wantedLift - lift_, -rate, rate);

    const Vec3 arm = heading * Euler(lift_, 0, 0) * localArm;
    // Cast along the lifted arm, so it must follow the lift.
    const auto wall =
        Physics::SphereCast(focus, Clearance, arm, Length(arm), {obstacles, Triggers::Ignore, target.Get()});
    // Pulls in at once but backs out gradually: from a wall halfway along, full reach returns in a
    // third of a second.
    reach_ = std::min(reach_ + RecoveryRate * Time::Delta(), wall ? wall->distance / Length(arm) : 1);
    Owner().SetPositionAndRotation(focus + arm * reach_, LookRotation(-arm));
}

}  // namespace Quorvath
