#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Camera;

/// The camera behind the player's car. Its object is active only while the player drives.
class CarCamera : public Component {
public:
    /// What it renders with; found on its object or below when left empty.
    Ref<Camera> actualCamera;
    Ref<Object> target;
    float distance = 7;
    float height = 3;
    /// Of the point that it looks at, above the car's wheels.
    float lookHeight = 1.5f;
    /// How quickly it swings in behind a turn.
    float turnSmoothing = 4;
    /// What it keeps out of.
    LayerMask obstacles = LayerMask::Of(Layers::Default);
    /// What it rises to look over, rather than pass through their heads or come in close behind them.
    LayerMask people = LayerMask::Of(Layers::Enemy, Layers::CompanionAI);

    /// Takes up a car, from behind and at once.
    void Follow(Ref<Object> car);
    /// Finds `actualCamera` without waiting for the object to be active.
    void FindCamera();

    void OnLateFrame() override;

private:
    float yaw_ = 0;
    /// The share of the full distance that walls leave it.
    float reach_ = 1;
    /// Degrees of pitch added to look over people.
    float lift_ = 0;
};

}  // namespace Quorvath
