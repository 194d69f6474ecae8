/*
 * Keeps the enabled lanes in one shared list and moves spots along them. Enabling a lane turns its
 * points into a world course and lists it; both the search for the nearest spot and the choice of
 * a follower read that list. A spot runs through its lane's course leg by leg and asks the lane
 * for a follower when the legs run out.
 */
#include "platform/kits/car/traffic_lane.h"

#include "platform/core/random.h"
#include "platform/core/static.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

Static<std::vector<Ref<TrafficLane>>> openLanes;

template <class Test>
Ref<TrafficLane> AnyOf(const std::vector<Ref<TrafficLane>>& lanes, Test test)
{
    Ref<TrafficLane> chosen;
    int seen = 0;
    for (const Ref<TrafficLane>& lane : lanes) {
        // The nth match takes over with a chance of 1 in n, given that Range leaves out its upper
        // end. Three matches then have 1/3 each.
        if (test(lane) && Random().Range(0, ++seen) == 0)
            chosen = lane;
    }
    return chosen;
}

}  // namespace

REFLECT(TrafficLane, PRIORITY(-100), FIELDS(points, isLoop, speedLimit, next, joinDistance));

Vec3 LaneSpot::Direction() const
{
    return lane->DirectionOf(std::max(leg, 0));
}

bool LaneSpot::Advance(float distance)
{
    // A leg of -1 is the way across a junction, to the lane's first point.
    for (;;) {
        const Vec3 goal = At(lane->course_, leg + 1);
        const float left = Distance(point, goal);
        point = MoveTowards(point, goal, distance);
        // The rest carries over: with 5 m to go and the goal 3 m off, 2 m are spent beyond it.
        distance -= left;
        if (distance <= 0)
            return true;
        if (leg + 1 < lane->LegCount()) {
            ++leg;
        } else if (const Ref<TrafficLane> following = lane->ChooseNext()) {
            lane = following;
            leg = -1;
        } else {
            return false;
        }
    }
}

std::optional<LaneSpot> TrafficLane::NearestSpot(Vec3 point, float maxDistance)
{
    std::optional<LaneSpot> nearest;
    for (const Ref<TrafficLane>& lane : *openLanes) {
        for (int leg = 0; leg < lane->LegCount(); ++leg) {
            const Vec3 start = At(lane->course_, leg);
            const Vec3 span = At(lane->course_, leg + 1) - start;
            // OnEnable keeps the points apart on the map, so this does not divide by zero. From
            // (0, 0, 0) to (10, 2, 0), a point at x = 4 gives 40 / 100 and a height of 0.8.
            const Vec3 onLeg = start + span * Clamp01(glm::dot(point - start, Flat(span)) / SquaredLength(Flat(span)));
            if (const float distance = Length(Flat(onLeg - point)); distance < maxDistance) {
                maxDistance = distance;
                nearest = {lane, leg, onLeg};
            }
        }
    }
    return nearest;
}

void TrafficLane::OnEnable()
{
    constexpr float ShortestLeg = 0.1f;

    course_.clear();
    for (int index = 0; index < Count(points) + (isLoop && !points.empty() ? 1 : 0); ++index) {
        const Vec3 point = Owner().WorldPose().Apply(At(points, index % Count(points)));
        if (course_.empty() || Length(Flat(point - course_.back())) > ShortestLeg)
            course_.push_back(point);
    }
    // Thrown before the lane is listed, so a listed lane has at least one leg.
    if (LegCount() < 1)
        throw GameError("a lane needs two points that lie apart");
    openLanes->emplace_back(this);
}

void TrafficLane::OnDisable()
{
    RemoveFirst(*openLanes, Ref(this));
}

Ref<TrafficLane> TrafficLane::ChooseNext()
{
    constexpr float Backward = -0.7f;

    if (isLoop)
        return this;
    // If none of these is enabled the result is null, a dead end, without a search nearby.
    if (!next.empty())
        return AnyOf(next, [](const Ref<TrafficLane>& lane) { return Contains(*openLanes, lane); });

    const Vec3 heading = DirectionOf(LegCount() - 1);
    const auto joins = [&](const Ref<TrafficLane>& lane) {
        const Vec3 across = lane->course_.front() - course_.back();
        return Length(across) <= joinDistance && glm::dot(Normalized(across), heading) > Backward;
    };
    const Ref<TrafficLane> onward = AnyOf(*openLanes, [&](const Ref<TrafficLane>& lane) {
        return joins(lane) && glm::dot(lane->DirectionOf(0), heading) > Backward;
    });
    return onward ? onward : AnyOf(*openLanes, joins);
}

}  // namespace Quorvath
