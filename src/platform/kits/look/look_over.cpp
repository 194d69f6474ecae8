#include "platform/kits/look/look_over.h"

namespace Quorvath {

float LookOver::LeastLift(Vec3 pivot, Quat rotation, Vec3 arm) const
{
    constexpr float Step = 5;

    const float length = Length(arm);
    if (length <= 0 || maxLift <= 0)
        return 0.0f;
    const QueryFilter byPeople(people, Triggers::Ignore, ignored);
    for (float lift = 0;; lift = std::min(lift + Step, maxLift)) {
        const Vec3 lifted = rotation * Euler(lift, 0, 0) * arm;
        const auto wall = Physics::SphereCast(pivot, clearance, lifted, length, {walls, Triggers::Ignore, ignored});
        const float reach = wall ? wall->distance : length;
        const Vec3 eye = pivot + lifted * (reach / length);
        const bool isClear =
            !Physics::SphereCast(pivot, clearance, lifted, reach, byPeople) &&
            (lowPoint == Vec3(0, 0, 0) || !Physics::Linecast(pivot + rotation * lowPoint, eye, byPeople));
        if (isClear || lift >= maxLift)
            return lift;
    }
}

}  // namespace Quorvath
