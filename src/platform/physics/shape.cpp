/*
 * Works out the world-aligned box that encloses a shape.
 */
#include "platform/physics/shape.h"

#include "platform/terrain/terrain_data.h"

namespace Quorvath {

Bounds Shape::Box() const
{
    if (terrain) {
        const Bounds local = terrain->LocalBounds();
        return {center + local.center, local.size};
    }
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // Half sizes of 1 turned 45 degrees about y reach 0.71 + 0.71 = 1.41 along x.
    const Vec3 extents = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    return {center, (extents + radius) * 2.0f};
}

}  // namespace Quorvath
