#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class SkinnedMeshRenderer;

/// Hides its object for a while, and brings it back at a set place.
class DisableToRespawn : public Component {
public:
    float disableTime = 1;
    float respawnTime = 10;
    Vec3 respawnPosition;
    Vec3 respawnRotation;

    void DisableObjectInTime();
    Routine DisableGameObjectAfterTime();
    void Respawn();
};

/// Returns its object to the pool after a delay.
class DisableAfterTime : public Component {
public:
    float disableTime = 0;
    Ref<SkinnedMeshRenderer> _skinnedMeshRenderer;
    Ref<Object> playerColliders;
    Ref<Object> vehicleColliders;

    void DisableObjectInTime();
    void DisableGameObjectAfterTime();
};

/// Leaves its object behind in the world for a while, and then takes it back and hides it.
class RemoveParentForTime : public Component {
public:
    Ref<Object> originalParent;

    void RemoveParent(float duration);
    void RestoreParent();
};

/// Destroys its object a while after it starts.
class SelfDestroy : public Component {
public:
    float m_time = 1;

    void OnStart() override { DestroyAfter(Owner(), m_time); }
};

}  // namespace Quorvath
