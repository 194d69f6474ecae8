#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Flies a closed loop of waypoints.
class Airplane : public Component {
public:
    std::vector<Ref<Object>> waypoints;
    float speed = 10;
    /// Degrees a second.
    float turnSpeed = 5;
    /// The index of the one that it is heading for.
    int currentWaypoint = 0;

    void OnFrame() override;
};

/// Carries its object around a pivot, bobbing if asked to.
class MovingInCircles : public Component {
public:
    Ref<Object> pivot;
    /// Degrees a second.
    float speed = 40;
    bool clockwise = false;
    bool oscillate = false;
    /// Seconds that it has run.
    float t = 0;

    void OnFrame() override;
};

}  // namespace Quorvath
