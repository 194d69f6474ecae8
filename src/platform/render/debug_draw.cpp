/*
 * Gathers segments and captions in the one DebugDraw service until its Run empties both lists.
 * Each shape is broken down into calls of Line, so a reader of the segments needs to know no other
 * shape.
 */
#include "platform/render/debug_draw.h"

namespace Quorvath {
namespace {

// `across` and `along` carry both the plane and the radius; they must be perpendicular and equally
// long to give a circle.
void Ring(Vec3 center, Vec3 across, Vec3 along, Color color)
{
    constexpr int Sides = 32;
    const auto corner = [&](int side) {
        const float angle = 2 * Pi * static_cast<float>(side) / Sides;
        return center + across * std::cos(angle) + along * std::sin(angle);
    };
    // The last side ends at a full turn, which closes the ring.
    for (int side = 0; side < Sides; ++side)
        DebugDraw::Line(corner(side), corner(side + 1), color);
}

}  // namespace

void DebugDraw::Line(Vec3 from, Vec3 to, Color color)
{
    Engine::Get<DebugDraw>().segments_.push_back({from, to, color});
}

void DebugDraw::Ray(Vec3 from, Vec3 offset, Color color)
{
    Line(from, from + offset, color);
}

void DebugDraw::Circle(Vec3 center, float radius, Color color)
{
    Ring(center, WorldRight * radius, WorldForward * radius, color);
}

void DebugDraw::Sphere(Vec3 center, float radius, Color color)
{
    Circle(center, radius, color);
    Ring(center, WorldRight * radius, WorldUp * radius, color);
    Ring(center, WorldForward * radius, WorldUp * radius, color);
}

void DebugDraw::Box(const Bounds& box, Color color, const Pose& pose)
{
    // A corner's number has one bit for each axis, and an edge joins two that differ in one bit.
    const auto corner = [&](int bits) {
        // Corner 5, binary 101, has the greatest x, the least y and the greatest z.
        return pose.Apply(box.Min() + box.size * Vec3(bits & 1, bits >> 1 & 1, bits >> 2));
    };
    for (int bits = 0; bits < 8; ++bits) {
        for (const int axis : {1, 2, 4}) {
            // Draws an edge only from the end whose bit is clear, so each of the 12 edges is drawn
            // once.
            if ((bits & axis) == 0)
                Line(corner(bits), corner(bits | axis), color);
        }
    }
}

void DebugDraw::Label(Vec3 position, std::string_view text)
{
    Engine::Get<DebugDraw>().captions_.push_back({position, std::string(text)});
}

void DebugDraw::Run(Pass /*pass*/)
{
    segments_.clear();
    captions_.clear();
}

}  // namespace Quorvath
