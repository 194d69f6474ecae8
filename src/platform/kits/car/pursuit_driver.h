#pragma once

#include "platform/navigation/navigation.h"
#include "platform/scene/component.h"

namespace Quorvath {

class CarController;

/// Drives the `CarController` on its object at a target, to ram it: straight when the way is clear, and otherwise over
/// the navigation mesh. When it is stuck it backs off and comes again.
class PursuitDriver : public Component {
public:
    /// When left empty, the player, who in a car rides along with it.
    Ref<Object> target;
    /// It waits while the target is farther away. One that it finds dead it lets go for good, until it is enabled again
    /// or given another target.
    float range = 250;
    /// In km/h.
    float cornerSpeed = 28;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    /// Where to drive next, and how fast it may get there, in km/h.
    struct Waypoint {
        Vec3 point;
        float speed;
    };

    Waypoint Plan(const Object& quarry);
    Waypoint NextCorner() const;
    bool IsClearTo(Vec3 point) const;
    /// The heading nearest to that of the waypoint on which nothing but the quarry lies close ahead.
    float OpenHeading(const Object& quarry) const;
    /// Whether it is backing off.
    bool BacksOff();

    Ref<CarController> car_;
    Ref<Object> lostQuarry_;
    Waypoint waypoint_{};
    NavPath path_;
    float untilNextPlan_ = 0;
    float stuckFor_ = 0;
    float backingFor_ = 0;
};

}  // namespace Quorvath
