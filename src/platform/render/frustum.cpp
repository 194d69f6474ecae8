/*
 * Tests boxes against six planes taken from the rows of a clip matrix.
 */
#include "platform/render/frustum.h"

namespace Quorvath {

Frustum::Frustum(const Mat4& worldToClip)
{
    const Mat4 rows = glm::transpose(worldToClip);
    planes_ = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
               rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const
{
    const Vec3 extents = glm::abs(bounds.Extents());
    return std::all_of(planes_.begin(), planes_.end(), [&](const Vec4& plane) {
        const Vec3 normal(plane);
        // Measures the corner farthest along the normal. The planes are not normalised, since only
        // the sign counts.
        return glm::dot(normal, bounds.center) + glm::dot(glm::abs(normal), extents) + plane.w >= 0;
    });
}

}  // namespace Quorvath
