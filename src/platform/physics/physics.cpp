/*
 * Checks and normalizes the input of physics queries, then hands them to the collider index.
 * Raycast and Linecast end in SphereCast, and both overlap queries in FindOverlaps. Asking the
 * world for its colliders first brings pending changes up to date.
 */
#include "platform/physics/physics.h"

#include "platform/physics/physics_world.h"

namespace Quorvath::Physics {
namespace {

void FindOverlaps(const Shape& shape, std::vector<Ref<Collider>>& found, const QueryFilter& filter)
{
    // Cleared before the input is checked, so bad input leaves an empty list and not old results.
    found.clear();
    const Bounds box = shape.Box();
    if (!IsFinite(box.center) || !IsFinite(box.size))
        return;
    PhysicsWorld::Get().Colliders().ForEachNear(box, ColliderIndex::SolidsAndTriggers, [&](const Proxy& proxy) {
        if (proxy.Passes(filter) && Geometry::Overlap(shape, proxy.shape))
            found.emplace_back(proxy.collider);
    });
    std::sort(found.begin(), found.end());
}

}  // namespace

std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction, float distance, const QueryFilter& filter)
{
    return SphereCast(origin, 0, direction, distance, filter);
}

std::optional<RayHit> Linecast(Vec3 from, Vec3 to, const QueryFilter& filter)
{
    // Two equal points give a direction of no length, which finds nothing.
    return Raycast(from, to - from, Distance(from, to), filter);
}

std::optional<RayHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float distance, const QueryFilter& filter)
{
    constexpr float Farthest = 1e6f;

    const Vec3 heading = IsFinite(direction) ? Normalized(direction) : Vec3();
    // A radius or distance that is NaN fails these comparisons too.
    const bool isSound = IsFinite(origin) && heading != Vec3() && radius >= 0 && radius < Farthest && distance >= 0;
    if (!isSound)
        return std::nullopt;
    // Turns an unlimited distance into a finite one.
    return PhysicsWorld::Get().Colliders().Cast(Shape::Sphere(origin, radius), heading, std::min(distance, Farthest),
                                                filter);
}

void OverlapSphere(Vec3 center, float radius, std::vector<Ref<Collider>>& found, const QueryFilter& filter)
{
    FindOverlaps(Shape::Sphere(center, std::max(radius, 0.0f)), found, filter);
}

void OverlapBox(Vec3 center, Vec3 size, Quat rotation, std::vector<Ref<Collider>>& found, const QueryFilter& filter)
{
    // The size is the full one, and a negative side counts as its absolute value.
    FindOverlaps({center, rotation, glm::abs(size) / 2.0f}, found, filter);
}

}  // namespace Quorvath::Physics
