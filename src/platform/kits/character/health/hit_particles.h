#pragma once

#include "platform/kits/character/health/damage.h"
#include "platform/scene/component.h"

namespace Quorvath {

class ParticleSystem;

/// Plays particles where its object is hit.
class HitParticles : public Component {
public:
    /// A system of its own, which is moved to each hit.
    Ref<ParticleSystem> particles;
    /// Shows nothing while set.
    bool locked = false;

    void OnCreate() override;

private:
    void Show(const Damage& damage);
};

}  // namespace Quorvath
