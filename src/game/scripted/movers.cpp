/*
 * Moves objects a small step each frame. The airplane moves first, then either picks its next
 * waypoint or turns its nose; the other mover bobs first, then swings around its pivot.
 */
#include "game/scripted/movers.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// In degrees.
constexpr float OnCourse = 0.1f;
// Compared with a squared length, so it stands for a distance of 0.00001.
constexpr float ArrivedSquared = 1e-10f;
constexpr float BobPerFrame = 0.015f;

}  // namespace

REFLECT(Airplane, FIELDS(waypoints, speed, turnSpeed, currentWaypoint));
REFLECT(MovingInCircles, FIELDS(pivot, speed, clockwise, oscillate, t));

void Airplane::OnFrame()
{
    Object& plane = Owner();
    const Vec3 waypoint = At(waypoints, currentWaypoint)->Position();
    const Vec3 position = MoveTowards(plane.Position(), waypoint, speed * Time::Delta());
    plane.SetPosition(position);

    // Measured after the move, so on arrival it is almost zero. Testing for arrival first keeps
    // such a course, which has no direction, from LookRotation.
    const Vec3 course = waypoint - position;
    if (SquaredLength(course) < ArrivedSquared)
        currentWaypoint = (currentWaypoint + 1) % Count(waypoints);
    else if (Angle(plane.Forward(), course) > OnCourse)
        plane.SetRotation(RotateTowards(plane.Rotation(), LookRotation(course), turnSpeed * Time::Delta()));
}

void MovingInCircles::OnFrame()
{
    Object& mover = Owner();
    t += Time::Delta();
    // The bob is a step a frame, so it would drift off without end while a pause holds `t` still.
    if (oscillate && Time::Delta() > 0)
        mover.SetPosition(mover.Position() + WorldUp * (std::sin(t) * BobPerFrame));
    if (!pivot)
        return;
    // The same turn goes to the offset and to the rotation, so the mover keeps its distance and
    // the same side to the pivot. At speed 40, a frame of 0.02 seconds turns it by 0.8 degrees.
    const Quat turn = AngleAxis((clockwise ? speed : -speed) * Time::Delta(), WorldUp);
    const Vec3 center = pivot->Position();
    mover.SetPositionAndRotation(center + turn * (mover.Position() - center), turn * mover.Rotation());
}

}  // namespace Quorvath
