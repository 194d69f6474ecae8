#pragma once

#include <array>

#include "platform/core/math.h"

namespace Quorvath {

/// The space that a view takes in.
class Frustum {
public:
    explicit Frustum(const Mat4& worldToClip);

    /// May also be true for a box just outside a corner.
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes_;
};

}  // namespace Quorvath
