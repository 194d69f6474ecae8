#pragma once

#include "platform/physics/physics.h"

namespace Quorvath {

/// How a camera keeps a figure in view when people come between: rather than come in so close that the view is lost,
/// or look through their heads, it rises and looks down over them.
struct LookOver {
    /// What it rises over.
    LayerMask people;
    /// What stops it short; people beyond these do not count.
    LayerMask walls;
    /// Degrees of pitch that it may add at most.
    float maxLift = 40;
    /// Of the sphere that must pass between the people and the point that it circles.
    float clearance = 0.28f;
    /// A lower point of the figure, from the pivot in the frame of the rotation: the sight down to there must be clear
    /// as well. None when zero.
    Vec3 lowPoint{0, 0, 0};
    /// Passed over, with everything below it: the figure itself.
    const Object* ignored = nullptr;

    /// The least lift, in degrees of added pitch, that leaves the view clear of people: the arm from `pivot` to the
    /// camera is `arm` in the frame of `rotation`, lifted about that frame's right axis. When even the highest is
    /// blocked it is the highest, which sees the most over them: coming in close would lose the view altogether.
    float LeastLift(Vec3 pivot, Quat rotation, Vec3 arm) const;
};

}  // namespace Quorvath
