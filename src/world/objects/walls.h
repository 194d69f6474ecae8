#pragma once

#include "platform/kits/character/health/damage.h"
#include "world/objects/world_object.h"

namespace Quorvath {

class AudioClip;
class AudioSource;
class RigidBody;

/// A wall that gives way at the first hit. Its `OnHide` bindings take it out of sight.
class vFakeWall : public WorldObject, public DamageReceiver {
public:
    using StartState = vWorldCont::StartState;

    bool updateWorldCont = false;
    bool updateRuvoSave = false;
    StartState startState = StartState::Disabled;
    bool playSound = false;
    Ref<AudioSource> audSource;
    Ref<AudioClip> audClip;
    float audVol = 0;
    float maxVelocityToHide = 5;
    Callbacks<> OnHide;
    Callbacks<Damage> _onStartReceiveDamage;
    Callbacks<Damage> _onReceiveDamage;
    bool isHidden = false;
    bool isLocked = false;
    Ref<Collider> _collider;
    Ref<RigidBody> _rigidBody;

    void OnStart() override;

    Callbacks<Damage>& OnReceiveDamage() override { return _onReceiveDamage; }
    void TakeDamage(const Damage& damage) override;
    void Lock_State(bool state) { isLocked = state; }
    void WorldCont_Update(bool state);

private:
    Routine HideWall();
};

/// A wall of fog with a trigger of its own. Its changes reach the file with the next save that anything else asks for.
class vFogWall : public WorldObject {
public:
    using StartState = vWorldCont::StartState;

    bool updateWorldCont = false;
    /// Whether its trigger is there after a load.
    StartState startState = StartState::Disabled;
    std::vector<Ref<Object>> holders;
    Ref<Object> genAct;

    /// Shows or hides the trigger, without the registry.
    void FogWallState_Set(bool state);
    /// The same through the registry.
    void WorldCont_Update(bool state);
    /// Raises or clears the fog itself.
    void WorldCont_UpdateHolders(bool state);
};

}  // namespace Quorvath
