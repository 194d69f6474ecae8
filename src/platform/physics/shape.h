#pragma once

#include "platform/core/math.h"

namespace Quorvath {

class TerrainData;

/// The room that a collider takes up in the world: a box grown by a radius, or a terrain. A sphere is a box of no size,
/// and a capsule one that extends along y only.
struct Shape {
    /// For a terrain, its corner.
    Vec3 center;
    Quat rotation;
    Vec3 half;
    float radius = 0;
    const TerrainData* terrain = nullptr;

    static Shape Sphere(Vec3 center, float radius) { return {center, {}, {}, radius}; }

    bool IsRound() const { return !terrain && half.x == 0 && half.z == 0; }
    Bounds Box() const;
    Vec3 ToLocal(Vec3 point) const { return glm::conjugate(rotation) * (point - center); }
    Vec3 ToWorld(Vec3 point) const { return center + rotation * point; }
};

}  // namespace Quorvath
