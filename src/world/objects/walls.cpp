/*
 * Holds two kinds of wall that report their state to the registry. A hit on the fake wall removes
 * its physics at once and, at the end of the frame, reports and fires OnHide. The fog wall has no
 * sequence of its own: each of its methods makes one change when called.
 */
#include "world/objects/walls.h"

#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"
#include "save/cues.h"
#include "world/steps.h"

namespace Quorvath {

REFLECT(vFakeWall, BASE(WorldObject),
        FIELDS(updateWorldCont, updateRuvoSave, startState, playSound, audSource, audClip, audVol, maxVelocityToHide,
               OnHide, _onStartReceiveDamage, _onReceiveDamage, isHidden, isLocked, _collider, _rigidBody),
        // The same two lists, under the names that content uses for every other receiver of damage.
        builder.AddFields({{"onStartReceiveDamage", offsetof(Self, _onStartReceiveDamage),
                            &Reflect::TypeOf<Callbacks<Damage>>},
                           {"onReceiveDamage", offsetof(Self, _onReceiveDamage), &Reflect::TypeOf<Callbacks<Damage>>}}),
        OPERATIONS(TakeDamage, Lock_State, WorldCont_Update));
REFLECT(vFogWall, BASE(WorldObject), FIELDS(updateWorldCont, startState, holders, genAct),
        OPERATIONS(FogWallState_Set, WorldCont_Update, WorldCont_UpdateHolders));

void vFakeWall::OnStart()
{
    _collider = Owner().Get<Collider>();
    _rigidBody = Owner().Get<RigidBody>();
}

void vFakeWall::TakeDamage(const Damage& damage)
{
    if (isLocked)
        return;
    // Fires for each hit on an unlocked wall, also after it has given way.
    _onStartReceiveDamage.Fire(damage);
    // The exchange returns the old value, so the first hit gets false and starts the routine, and
    // later hits get true and do not.
    if (!std::exchange(isHidden, true))
        Start("HideWall", HideWall());
    // A hit of value 0 still opens the wall but does not reach this list.
    if (damage.value > 0)
        _onReceiveDamage.Fire(damage);
}

Routine vFakeWall::HideWall()
{
    Destroy(_rigidBody);
    Destroy(_collider);
    if (playSound)
        PlayOnce(audSource, audClip, audVol);

    // Puts the report and OnHide after TakeDamage has fired its own lists.
    co_await EndOfFrame();
    if (updateWorldCont)
        WorldCont_Update(false);
    OnHide.Fire();
}

void vFakeWall::WorldCont_Update(bool state)
{
    Report(&vWorldCont::curFakeWallSlot, &vWorldCont::FakeWallState_Set, state, updateRuvoSave);
}

void vFogWall::FogWallState_Set(bool state)
{
    ShowIfSet(genAct, state);
}

void vFogWall::WorldCont_Update(bool state)
{
    Report(&vWorldCont::curFogWallSlot, &vWorldCont::FogWallState_Set, state);
}

void vFogWall::WorldCont_UpdateHolders(bool state)
{
    // Uses the same slot as the trigger's state but another update, so fog and trigger can differ.
    Report(&vWorldCont::curFogWallSlot, &vWorldCont::FogWallHolder_Set, state);
}

}  // namespace Quorvath
