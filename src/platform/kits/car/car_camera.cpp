#include "platform/kits/car/car_camera.h"

#include "platform/physics/physics.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"

namespace Quorvath {

REFLECT(CarCamera, FIELDS(actualCamera, target, distance, height, lookHeight, turnSmoothing, obstacles),
        OPERATIONS(Follow));

void CarCamera::Follow(Ref<Object> car)
{
    target = car;
    yaw_ = Yaw(car->Forward());
    reach_ = 1;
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

    if (!target)
        return;
    yaw_ += DeltaAngle(yaw_, Yaw(target->Forward())) * (1 - std::exp(-turnSmoothing * Time::Delta()));
    const Vec3 focus = target->Position() + WorldUp * lookHeight;
    const Vec3 arm = Euler(0, yaw_, 0) * Vec3(0, height - lookHeight, -distance);

    const auto wall =
        Physics::SphereCast(focus, Clearance, arm, Length(arm), {obstacles, Triggers::Ignore, target.Get()});
    reach_ = std::min(reach_ + RecoveryRate * Time::Delta(), wall ? wall->distance / Length(arm) : 1);
    Owner().SetPositionAndRotation(focus + arm * reach_, LookRotation(-arm));
}

}  // namespace Quorvath
