/*
 * Throws from both spline queries, so that using the bare base instead of an adapter that
 * overrides them fails with a clear reason.
 */
#include "spawner/areas/base_spline.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BaseSpline, OPERATIONS(GetLength, GetWorldPosition));

float BaseSpline::GetLength()
{
    throw GameError("BaseSpline.GetLength is not implemented: use a spline adapter.");
}

Vec3 BaseSpline::GetWorldPosition(float /*distance*/)
{
    throw GameError("BaseSpline.GetWorldPosition is not implemented: use a spline adapter.");
}

}  // namespace Quorvath
