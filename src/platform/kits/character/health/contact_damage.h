#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// Hurts what touches its collider or stays in its trigger, as long as it is enabled.
class ContactDamage : public Component {
public:
    float damage = 20;
    bool knocksDown = false;
    /// Seconds before the same victim is hurt again.
    float interval = 1;
    LayerMask layers = LayerMask::Everything();
    /// Fires with the object that was hurt.
    Callbacks<Ref<Object>> onHit;

    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;

private:
    struct Victim {
        Ref<Object> object;
        double safeUntil;
    };

    void Touch(Object& touched);

    std::vector<Victim> victims_;
    std::vector<Ref<Collider>> near_;
};

}  // namespace Quorvath
