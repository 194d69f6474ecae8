#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class BoxCollider;
class Health;
class RigidBody;

/// What crashes do to a car and what the car does to people. It needs a `Health`, a `RigidBody` and a `BoxCollider`.
class CarDamage : public Component {
public:
    /// In km/h. Slower than this, nothing comes of a bump.
    float harmlessSpeed = 15;
    /// Health lost for each km/h beyond the harmless speed, by the car and by whoever it hits.
    float crashDamage = 0.5f;
    float runOverDamage = 4;

    Callbacks<> onCrash;
    /// Fires with whoever was hit.
    Callbacks<Ref<Object>> onRunOver;
    /// Fires when its health is gone.
    Callbacks<> onExplode;

    void OnCreate() override;
    /// A wreck that is switched on again, as a pool does, comes back whole.
    void OnEnable() override;
    void OnFrame() override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    void RunOver(Object& victim, float excessSpeed);

    Ref<Health> health_;
    Ref<RigidBody> body_;
    Ref<BoxCollider> hull_;
    double nextCrashAt_ = 0;
    std::vector<Ref<Collider>> touched_;
    /// Those hit since the car was last clear of everyone.
    std::vector<Ref<Object>> victims_;
};

}  // namespace Quorvath
