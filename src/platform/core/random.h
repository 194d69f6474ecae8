#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace Quorvath {

/// A seedable stream of random numbers that is the same on every machine.
class RandomStream {
public:
    explicit RandomStream(std::uint64_t seed = 0) : state_(seed) {}

    std::uint32_t Bits();

    /// From `min` up to but not including `max`; `min` when the range is empty.
    int Range(int min, int max);
    /// From `min` to `max`, both included.
    float Range(float min, float max);
    /// From 0 to 1, both included.
    float Value();

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state_;
};

/// The stream that game logic draws from. Whatever is only for show keeps its own, so that it cannot change a run.
RandomStream& Random();

}  // namespace Quorvath
