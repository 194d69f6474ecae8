#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Explosive;
class Health;

/// Shows pooled particles where its object is.
class SpawnExplosionParticles : public Component {
public:
    Ref<Object> particle;
    Ref<Object> myPool;

    void OnParticles();

    void OnStart() override;
};

/// Returns particles to their pool once they have played.
class DespawnExplosionParticles : public Component {
public:
    bool isInvoked = false;

    void OffParticles();

    void OnDisable() override;
    void OnFrame() override;
};

/// Shows particles from the world spawner's pools where an exploding vehicle is.
class ExplosionParticles : public Component {
public:
    Ref<Object> thisVehicle;
    Ref<Health> _healthController;
    bool isExploded = false;
    /// A template that the world spawner pools.
    Ref<Object> particles;
    Ref<Object> myPoolManager;

    void ExplosionParticlesOn();

    void OnStart() override;
};

/// Sets off the child named "explosion", and puts a fresh one in its place.
class ActivateExplosion : public Component {
public:
    Ref<Object> explosionPrefab;
    Ref<Object> explosionChild;
    Ref<Explosive> _explosive;

    void ActivateExplosionForce();
};

}  // namespace Quorvath
