#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

// Axes: x right, y up, z forward. Lengths are metres and angles degrees; a positive yaw turns z toward x.
// Vectors start as zero and rotations as the identity.
namespace Quorvath {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr Vec3 WorldRight{1, 0, 0};
inline constexpr Vec3 WorldUp{0, 1, 0};
inline constexpr Vec3 WorldForward{0, 0, 1};

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color White{1, 1, 1};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 1, 0};
}  // namespace Colors

/// A box along the world's axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds Between(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const;
    /// From the point to the nearest point of the box; 0 inside it.
    float DistanceTo(Vec3 point) const;
    bool Intersects(const Bounds& other) const;
    /// The smallest box that holds both.
    Bounds Joined(const Bounds& other) const;
};

/// A position, rotation and scale. Nested poses multiply their scales axis by axis and never shear.
struct Pose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1, 1, 1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Pose Apply(const Pose& local) const;
    /// The box around a local box.
    Bounds Apply(const Bounds& local) const;
    /// The inverse of Apply. An axis scaled to nothing gives 0.
    Vec3 Undo(Vec3 point) const;
    Pose Undo(const Pose& world) const;
    Mat4 Matrix() const;
};

constexpr float Radians(float degrees)
{
    return degrees * (Pi / 180);
}

constexpr float Degrees(float radians)
{
    return radians * (180 / Pi);
}

/// Within 0 to 1; what is not a number gives 0.
constexpr float Clamp01(float value)
{
    return value > 0 ? std::min(value, 1.0f) : 0;
}

/// The nearest integer, halves going to the even one; saturates, and what is not a number gives 0.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The blends keep `t` within 0 to 1.
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Vec3 Lerp(Vec3 from, Vec3 to, float t);
Color Lerp(Color from, Color to, float t);
Quat Slerp(Quat from, Quat to, float t);
/// Where `value` lies between the two, within 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);

/// `value` wrapped into 0 up to `length`.
float Repeat(float value, float length);
/// The shortest turn between two angles, from -180 to 180.
float DeltaAngle(float from, float to);

/// Shorter than this, a vector has no direction.
inline constexpr float Tiny = 1e-6f;

inline bool IsFinite(Vec3 vector)
{
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

inline bool IsFinite(Quat rotation)
{
    return std::isfinite(glm::dot(rotation, rotation));
}

inline float Length(Vec3 vector)
{
    return glm::length(vector);
}

inline float SquaredLength(Vec3 vector)
{
    return glm::dot(vector, vector);
}

inline float Distance(Vec3 from, Vec3 to)
{
    return glm::length(to - from);
}

/// The vector without its height.
inline Vec3 Flat(Vec3 vector)
{
    return {vector.x, 0, vector.z};
}

/// Of length 1, or zero when the vector has no direction.
inline Vec3 Normalized(Vec3 vector)
{
    const float length = Length(vector);
    return length > Tiny && std::isfinite(length) ? vector / length : Vec3();
}
float Angle(Vec3 from, Vec3 to);
float Angle(Quat from, Quat to);
/// The heading of a direction: 0 along z, 90 along x.
float Yaw(Vec3 direction);

Quat AngleAxis(float degrees, Vec3 axis);
/// Rolls about z, then pitches about x, then yaws about y.
Quat Euler(Vec3 degrees);
Quat Euler(float pitch, float yaw, float roll);
/// The inverse of Euler, each angle from 0 up to 360.
Vec3 EulerAngles(Quat rotation);
/// Turns z toward `forward`; the identity when that has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = WorldUp);
Quat FromToRotation(Vec3 from, Vec3 to);

}  // namespace Quorvath
