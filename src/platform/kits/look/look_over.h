#pragma once

#include "platform/physics/physics.h"

namespace Quorvath {

/// How a camera keeps a figure in view when people come between: rather than come in so close that the view is lost,
/// or look through their heads, it rises and looks down over them. It rises over a low wall that hides the figure in
/// the same way, where a little height clears the view.
struct LookOver {
    /// What it rises over. A layer that is among the walls too, such as parked cars', is risen over where it would
    /// push the camera in.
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
    /// People lower than this, birds and the like, hide too little of the figure to count.
    float leastHeight = 0.5f;

    /// The least lift, in degrees of added pitch, that leaves the view clear of people: the arm from `pivot` to the
    /// camera is `arm` in the frame of `rotation`, lifted about that frame's right axis. When even the highest is
    /// blocked it is the highest, which sees the most over them: coming in close would lose the view altogether.
    /// The least lift that also clears the sight to the low point of walls comes first; there is none beside a high
    /// wall, which the camera comes in before instead.
    float LeastLift(Vec3 pivot, Quat rotation, Vec3 arm) const;

    /// The nearest of the people that count in the way of a sphere of that radius, or of a ray when it is zero.
    std::optional<RayHit> PersonInTheWay(Vec3 from, Vec3 way, float radius) const;
};

}  // namespace Quorvath
