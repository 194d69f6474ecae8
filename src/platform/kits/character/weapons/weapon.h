#pragma once

#include "platform/kits/character/health/character.h"
#include "platform/physics/physics.h"
#include "platform/scene/component.h"

namespace Quorvath {

class AudioSource;
class Item;

/// What guns and melee weapons share. It belongs to the character, or the vehicle, that it sits on or below.
class Weapon : public Component {
public:
    /// When set, a character with an inventory can use the weapon only while it holds this item.
    Ref<Item> item;
    float damage = 20;
    /// Seconds from one use to the next.
    float interval = 0.5f;
    LayerMask hitLayers = ~LayerMask::Of(Layers::IgnoreRaycast, Layers::Triggers, Layers::StopMove);
    Ref<AudioSource> sound;
    Callbacks<> onUse;
    /// Fires with each object that it hurts.
    Callbacks<Ref<Object>> onHit;

    bool IsReady() const { return Time::Ticks() >= readyAt_; }

protected:
    /// The nearest object above it that has health, or else a rigid body, or else its own.
    Object& Wielder() const;
    /// What it can hit: never its wielder.
    QueryFilter Victims() const { return {hitLayers, Triggers::Ignore, &Wielder()}; }
    void Animate(Motion motion) const;
    /// Starts the wait for the next use, with the sound and the event.
    void Use(float wait);
    void Hurt(Ref<DamageReceiver> victim, float value, Vec3 point, bool knocksDown);

private:
    Microseconds readyAt_ = 0;
};

}  // namespace Quorvath
