#pragma once

#include "platform/kits/car/car_kit.h"
#include "platform/kits/car/traffic_lane.h"

namespace Quorvath {

class BoxCollider;
class RigidBody;

/// A car that follows the lanes and brakes for what is ahead. It needs a `RigidBody`, which it makes kinematic, and a
/// `BoxCollider`. Wherever it appears or is put, it takes the nearest free place on a lane; with none, it stays.
class TrafficCar : public Component {
public:
    /// In km/h, like the lanes' limits.
    float topSpeed = 50;
    float cornerSpeed = 18;
    /// Metres a second gained or lost in a second.
    float acceleration = 3;
    float braking = 6;
    /// The gap at which it stops.
    float safeGap = 2.5f;
    /// How far from a lane it may appear.
    float laneReach = 60;
    LayerMask obstacles = ~LayerMask::Of(Layers::Default, Layers::IgnoreRaycast, Layers::Water, Layers::Triggers);

    float speed = 0;

    void OnCreate() override;
    void OnEnable() override;
    void OnFrame() override;

private:
    void JoinLane();
    bool HasRoomAt(const LaneSpot& spot);
    /// In metres a second, as far as the road decides.
    float RoadSpeed(Vec3 toLead, bool isDeadEnd) const;
    float SafeSpeed(Vec3 direction);

    Ref<RigidBody> body_;
    Ref<BoxCollider> hull_;
    /// It is drawn along behind this spot, which rounds off the lanes' corners.
    std::optional<LaneSpot> lead_;
    /// Where it last put its object.
    std::optional<Vec3> placedAt_;
    float waitedAtCrossing_ = 0;
    std::vector<Ref<Collider>> inTheWay_;
};

}  // namespace Quorvath
