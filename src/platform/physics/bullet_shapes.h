#pragma once

#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include <memory>

#include "platform/physics/shape.h"

namespace Quorvath {

/// Bullet's form of a shape, around the origin.
std::unique_ptr<btCollisionShape> MakeBulletShape(const Shape& shape);

/// Whether the two differ in nothing but their pose.
bool HaveSameForm(const Shape& one, const Shape& other);

}  // namespace Quorvath
