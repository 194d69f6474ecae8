#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace Quorvath {

class TrafficLane;

/// A place on a lane.
struct LaneSpot {
    Ref<TrafficLane> lane;
    /// The index of the point that it has last passed.
    int leg = 0;
    Vec3 point;

    /// Of its leg.
    Vec3 Direction() const;
    /// Moves on, choosing at random among the lanes that follow. False at a dead end.
    bool Advance(float distance);
};

/// One direction of a street, for traffic to follow.
class TrafficLane : public Component {
public:
    /// Two or more, on the road's surface and relative to the object, which must not move.
    std::vector<Vec3> points;
    /// Whether the last point leads back to the first.
    bool isLoop = false;
    /// In km/h.
    float speedLimit = 40;
    /// Where cars go on. When left empty, any lane that starts within `joinDistance` ahead of this one's end; one that
    /// leads back only if there is no other.
    std::vector<Ref<TrafficLane>> next;
    float joinDistance = 20;

    /// Judged on the map, without the heights.
    static std::optional<LaneSpot> NearestSpot(Vec3 point, float maxDistance);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend LaneSpot;

    int LegCount() const { return Count(course_) - 1; }
    Vec3 DirectionOf(int leg) const { return Normalized(At(course_, leg + 1) - At(course_, leg)); }
    Ref<TrafficLane> ChooseNext();

    /// The points in the world; a loop's first comes again at the end.
    std::vector<Vec3> course_;
};

}  // namespace Quorvath
