/*
 * Converts vectors, rotations and poses between the platform's types and Bullet's by copying their
 * components.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "platform/core/math.h"

namespace Quorvath {

inline btVector3 ToBullet(Vec3 vector)
{
    return {vector.x, vector.y, vector.z};
}

inline btTransform ToBullet(Vec3 position, Quat rotation)
{
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector)
{
    return {vector.x(), vector.y(), vector.z()};
}

inline Quat FromBullet(const btQuaternion& rotation)
{
    // The real part comes first in Quat but last in btQuaternion, so the order changes.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Quorvath
