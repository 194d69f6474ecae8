/*
 * Picks the next stop of a patrol, with the object's children as the route when no points were
 * set.
 */
#include "platform/kits/character/ai/patrol_route.h"

#include "platform/core/random.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(PatrolRoute, FIELDS(points, isRandom));

void PatrolRoute::OnCreate()
{
    if (points.empty())
        points = Owner().ChildList();
}

int PatrolRoute::Next(int last, Vec3 from) const
{
    if (points.empty())
        return -1;
    // Wraps at the end: with four points, 3 leads to (3 + 1) % 4 = 0.
    if (last >= 0)
        return (last + (isRandom ? Random().Range(1, Count(points)) : 1)) % Count(points);
    const auto isNearer = [&](const Ref<Object>& left, const Ref<Object>& right) {
        return Distance(from, left->Position()) < Distance(from, right->Position());
    };
    return static_cast<int>(std::min_element(points.begin(), points.end(), isNearer) - points.begin());
}

}  // namespace Quorvath
