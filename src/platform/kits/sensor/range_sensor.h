#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// Senses the objects whose colliders lie within a radius. Colliders on one rigid body count as that body's object, and
/// the sensor's own body does not count.
class RangeSensor : public Component {
public:
    float radius = 10;
    LayerMask layers = ~LayerMask::Of(Layers::IgnoreRaycast);
    /// When there are any, an object needs one of them.
    std::vector<std::string> tags;
    bool detectsTriggers = false;
    /// Seconds between the looks that fire the two lists.
    float pulseInterval = 0.2f;
    Callbacks<Ref<Object>> onDetected;
    /// Its object is empty when it was destroyed.
    Callbacks<Ref<Object>> onLost;

    /// What is in range at this moment; nothing while the sensor is off. Good until the next call.
    const std::vector<Ref<Object>>& Detections();

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PulseLoop();
    void Pulse();

    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<Object>> detections_;
    /// What the last pulse found, and the one before it.
    std::vector<Ref<Object>> announced_;
    std::vector<Ref<Object>> previous_;
};

}  // namespace Quorvath
