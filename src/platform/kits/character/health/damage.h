#pragma once

#include "platform/scene/callbacks.h"
#include "platform/scene/object.h"

namespace Quorvath {

/// One hit.
struct Damage {
    float value = 0;
    /// Who dealt it; empty for a fall or a blast of nobody's making.
    Ref<Object> sender;
    /// Where it landed.
    Vec3 point;
    /// A living character with a ragdoll is thrown to the ground.
    bool knocksDown = false;
};

/// A component that weapons, blasts and collisions can hit.
class DamageReceiver {
public:
    virtual ~DamageReceiver() = default;

    /// Fires for a hit of more than 0.
    virtual Callbacks<Damage>& OnReceiveDamage() = 0;
    virtual void TakeDamage(const Damage& damage) = 0;
};

/// The receiver that answers for an object: the nearest on it or above it. Empty when that one is disabled.
Ref<DamageReceiver> ReceiverOf(const Object& object);

}  // namespace Quorvath
