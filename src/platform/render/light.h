#pragma once

#include "platform/scene/census.h"

namespace Quorvath {

enum class LightType { Point, Directional };

/// A lamp, or the sun and moon, which shine along the object's z axis and set the mood of the sky.
class Light : public Counted<Light> {
public:
    LightType type = LightType::Point;
    Color color = Colors::White;
    /// A directional light is the moon up to 0.5, and the full sun from 1.
    float intensity = 1;
    /// How far a point light reaches.
    float range = 10;
};

/// A soft glow in the air around a lamp.
class Halo : public Counted<Halo> {
public:
    Color color{1, 0.85f, 0.55f, 0.6f};
    /// The radius, in metres.
    float size = 1;
};

}  // namespace Quorvath
