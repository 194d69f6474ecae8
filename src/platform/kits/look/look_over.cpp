/*
 * Finds how far a camera must rise to see a figure, by trying lifts from 0 upward. Each trial
 * casts from the pivot to place the eye, then asks PersonInTheWay about the sight to it, and
 * returns the first lift that passes every test.
 */
#include "platform/kits/look/look_over.h"

namespace Quorvath {

float LookOver::LeastLift(Vec3 pivot, Quat rotation, Vec3 arm) const
{
    constexpr float Step = 5;

    const float length = Length(arm);
    if (length <= 0 || maxLift <= 0)
        return 0.0f;
    const QueryFilter byWalls(walls, Triggers::Ignore, ignored);
    const Vec3 low = pivot + rotation * lowPoint;
    const bool hasLowPoint = lowPoint != Vec3(0, 0, 0);
    std::optional<float> clearOfPeople;
    // With a maxLift of 12 it tries 0, 5, 10 and 12: the limit itself is tried, and ends the loop.
    for (float lift = 0;; lift = std::min(lift + Step, maxLift)) {
        const Vec3 lifted = rotation * Euler(lift, 0, 0) * arm;
        const auto wall = Physics::SphereCast(pivot, clearance, lifted, length, byWalls);
        const float reach = wall ? wall->distance : length;
        // The eye goes where the sphere stopped, not to the full length of the arm.
        const Vec3 eye = pivot + lifted * (reach / length);
        // A person whose layer is also among the walls has already shortened the way, so the check
        // up to the eye could miss them.
        const bool isPushedInByPeople =
            wall && people.Has(wall->collider->Owner().Layer()) && wall->collider->WorldBounds().size.y >= leastHeight;
        const bool isClearOfPeople = !isPushedInByPeople && !PersonInTheWay(pivot, eye - pivot, clearance) &&
                                     (!hasLowPoint || !PersonInTheWay(low, eye - low, 0));
        if (isClearOfPeople && (!hasLowPoint || !Physics::Linecast(low, eye, byWalls)))
            return lift;
        // Kept as second best, for when no lift also clears the low point of walls.
        if (isClearOfPeople && !clearOfPeople)
            clearOfPeople = lift;
        if (lift >= maxLift)
            return clearOfPeople.value_or(lift);
    }
}

std::optional<RayHit> LookOver::PersonInTheWay(Vec3 from, Vec3 way, float radius) const
{
    // Past the small ones, each cast starting where the last one met one: a cast passes out of what it starts in.
    constexpr int MostPassedOver = 8;
    constexpr float Beyond = 0.01f;

    const float length = Length(way);
    if (length <= 0)
        return {};
    const Vec3 direction = way / length;
    const QueryFilter byPeople(people, Triggers::Ignore, ignored);
    float passed = 0;
    // At most nine casts; if all of them meet only small ones, the way counts as clear.
    for (int count = 0; count <= MostPassedOver && passed < length; ++count) {
        const Vec3 start = from + direction * passed;
        auto hit = radius > 0 ? Physics::SphereCast(start, radius, direction, length - passed, byPeople)
                              : Physics::Raycast(start, direction, length - passed, byPeople);
        if (!hit)
            return {};
        if (hit->collider->WorldBounds().size.y >= leastHeight) {
            // Distances count from each cast's start. After a small one at 1.5, the next cast
            // starts at 1.51, and a hit 0.6 further on is reported at 2.11.
            hit->distance += passed;
            return hit;
        }
        passed += hit->distance + Beyond;
    }
    return {};
}

}  // namespace Quorvath
