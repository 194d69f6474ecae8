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

/// Sets off the child named "explosion", and puts a fresh one in its place.
class ActivateExplosion : public Component {
public:
    Ref<Object> explosionPrefab;
    Ref<Object> explosionChild;
    Ref<Explosive> _explosive;

    void ActivateExplosionForce();
};

}  // namespace Quorvath
