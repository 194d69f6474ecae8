#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class RigidBody;

/// An attack helicopter that hovers ahead of the player, faces him and fires missiles from a pool of its own.
class HelicopterAI : public Component {
public:
    Ref<Object> playerTransform;
    Ref<Object> firePosition;
    /// It needs a rigid body.
    Ref<Object> missilePrefab;
    /// Also the gain of the hovering and the righting.
    float moveSpeed = 10;
    float minDistance = 10;
    float maxDistance = 30;
    float missileInterval = 5;
    float hoverHeight = 10;
    /// Its station, ahead of the player and above him.
    float horizontalDistance = 20;
    float verticalDistance = 5;
    /// It rights itself beyond this tilt.
    float maxPitchAngle = 75;
    float slerpSpeed = 5;

    Ref<RigidBody> rb;
    float lastMissileTime = 0;
    std::vector<Ref<Object>> missilePool;
    int missileIndex = 0;
    Quat desiredRotation;
    Quat smoothedRotation;
    Vec3 smoothedPosition;

    void OnStart() override;
    void OnPhysicsStep() override;

private:
    void Approach();
    void FacePlayer();
    void Hover();
    void FireMissile();
};

}  // namespace Quorvath
