/*
 * Implements the geometry of boxes and poses, and the blends, angles and rotations built on glm.
 * Code that needs a direction gets it from Normalized, whose zero vector means "no direction" and
 * is tested where a fallback is needed. Angles come in and go out as degrees and become radians
 * only around the trigonometric calls.
 */
#include "platform/core/math.h"

#include <limits>

namespace Quorvath {
namespace {

int Saturate(double whole)
{
    using Limits = std::numeric_limits<int>;
    // NaN is caught first because clamp would let it through, and converting it, or a value
    // outside int, is undefined. Both int limits are exact as doubles.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

Vec3 Divide(Vec3 vector, Vec3 by)
{
    for (int axis = 0; axis < 3; ++axis)
        vector[axis] = std::abs(by[axis]) > Tiny ? vector[axis] / by[axis] : 0;
    return vector;
}

Vec3 AnyPerpendicular(Vec3 direction)
{
    // Up is no use for a direction close to it, as the cross product would shrink to nothing.
    // Within that range forward takes over, its sign following y, so straight up and straight down
    // both give WorldRight.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? WorldUp : -direction.y * WorldForward, direction));
}

}  // namespace

bool Bounds::Contains(Vec3 point) const
{
    // The point becomes a box without size, so a point exactly on a face counts as contained.
    return Intersects({point, {}});
}

float Bounds::DistanceTo(Vec3 point) const
{
    // Per axis this is how far the point lies beyond the face; negative values, meaning inside,
    // become 0 so that they add nothing to the length.
    return Length(glm::max(glm::abs(point - center) - Extents(), Vec3()));
}

bool Bounds::Intersects(const Bounds& other) const
{
    return glm::all(glm::lessThanEqual(glm::abs(other.center - center), Extents() + other.Extents()));
}

Bounds Bounds::Joined(const Bounds& other) const
{
    return Between(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Pose Pose::Apply(const Pose& local) const
{
    return {Apply(local.position), rotation * local.rotation, scale * local.scale};
}

Bounds Pose::Apply(const Bounds& local) const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const Vec3 size = glm::abs(scale * local.size);
    // Adds up how far each rotated edge reaches along each world axis. A box of size (4, 1, 2)
    // yawed by 90 degrees becomes (2, 1, 4). The absolute values keep the size positive under
    // mirrored scales and any rotation.
    return {Apply(local.center), glm::abs(axes[0]) * size.x + glm::abs(axes[1]) * size.y + glm::abs(axes[2]) * size.z};
}

Vec3 Pose::Undo(Vec3 point) const
{
    // Takes the steps of Apply back in reverse order: position, rotation, scale. The conjugate is
    // the inverse only for a rotation of unit length.
    return Divide(glm::conjugate(rotation) * (point - position), scale);
}

Pose Pose::Undo(const Pose& world) const
{
    return {Undo(world.position), glm::normalize(glm::conjugate(rotation) * world.rotation),
            Divide(world.scale, scale)};
}

Mat4 Pose::Matrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

float Lerp(float from, float to, float t)
{
    return std::lerp(from, to, Clamp01(t));
}

Vec2 Lerp(Vec2 from, Vec2 to, float t)
{
    return glm::mix(from, to, Clamp01(t));
}

Vec3 Lerp(Vec3 from, Vec3 to, float t)
{
    return glm::mix(from, to, Clamp01(t));
}

Color Lerp(Color from, Color to, float t)
{
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Quat Slerp(Quat from, Quat to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float InverseLerp(float from, float to, float value)
{
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float MoveTowards(float from, float to, float maxStep)
{
    return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep)
{
    return Distance(from, to) <= maxStep ? to : from + Normalized(to - from) * maxStep;
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // For a step of 0 or more, the angle is above 0 when the division is reached. With 90 degrees
    // to go and a step of 30, the blend is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Repeat(float value, float length)
{
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land exactly on `length`: a tiny negative value wrapped by 360 gives 360, which
    // becomes 0. A length of 0 produces NaN, which fails both comparisons and also gives 0.
    return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, so the result is -20. Exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float Angle(Vec3 from, Vec3 to)
{
    // atan2 needs no unit vectors and stays accurate near 0 and 180, where an arc cosine does not.
    // Adding 0.0f turns a dot product of -0 into +0; otherwise a zero vector could give 180
    // instead of 0.
    return Degrees(std::atan2(Length(glm::cross(from, to)), glm::dot(from, to) + 0.0f));
}

float Angle(Quat from, Quat to)
{
    const Quat turn = glm::conjugate(from) * to;
    // A quaternion and its negation are the same rotation; taking w without its sign picks the
    // shorter turn, at most 180 degrees.
    return Degrees(2 * std::atan2(Length({turn.x, turn.y, turn.z}), std::abs(turn.w)));
}

float Yaw(Vec3 direction)
{
    return Degrees(std::atan2(direction.x, direction.z));
}

Quat AngleAxis(float degrees, Vec3 axis)
{
    const Vec3 direction = Normalized(axis);
    return direction == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), direction);
}

Quat Euler(Vec3 degrees)
{
    const Vec3 angles = degrees * Radians(1);
    return glm::angleAxis(angles.y, WorldUp) * glm::angleAxis(angles.x, WorldRight) *
           glm::angleAxis(angles.z, WorldForward);
}

Quat Euler(float pitch, float yaw, float roll)
{
    return Euler({pitch, yaw, roll});
}

Vec3 EulerAngles(Quat rotation)
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    const float level = std::hypot(axes[2].x, axes[2].z);
    const bool isUpright = level < 1e-4f;  // Yaw and roll then turn about the same axis; yaw takes it all.

    // A positive pitch tips z downward, hence the minus sign. Looking up by 30 degrees gives -30,
    // returned as 330.
    const float pitch = std::atan2(-axes[2].y, level);
    const float yaw = isUpright ? std::atan2(-axes[0].z, axes[0].x) : std::atan2(axes[2].x, axes[2].z);
    const float roll = isUpright ? 0 : std::atan2(axes[0].y, axes[1].y);
    return {Repeat(Degrees(pitch), 360), Repeat(Degrees(yaw), 360), Repeat(Degrees(roll), 360)};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    // Zero when `up` has no direction or is parallel to `forward`; any perpendicular then serves
    // as the right axis.
    Vec3 x = Normalized(glm::cross(up, z));
    if (x == Vec3())
        x = AnyPerpendicular(z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to)
{
    const Vec3 axis = Normalized(glm::cross(Normalized(from), Normalized(to)));
    // Without a cross product the vectors are parallel or one has no direction. Opposite vectors
    // turn 180 degrees about any perpendicular; in the other cases the angle is 0 or the axis is
    // zero, and the result is the identity.
    return AngleAxis(Angle(from, to), axis == Vec3() ? AnyPerpendicular(Normalized(from)) : axis);
}

}  // namespace Quorvath
