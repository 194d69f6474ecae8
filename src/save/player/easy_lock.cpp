/*
 * Locks and unlocks the player by passing each request on to the combat input and the weapon
 * holder that Player_Catch found on the player object. Player_Lock is the main path: it deals with
 * the weapons, then walks through lockSettings and lets Apply switch what each regular setting
 * names. vEasyLock_Con holds such a service for one interaction and drops it shortly after
 * Lock_State, so Catch_Lock has to run before each use.
 */
#include "save/player/easy_lock.h"

#include "platform/kits/character/player/combat_input.h"
#include "platform/kits/character/player/player_controller.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/holders.h"

namespace Quorvath {
namespace {

/// A part that the player lacks leaves the reference as it was.
template <class Part>
void CatchPart(const Object& player, Ref<Part>& reference)
{
    if (const Ref<Part> part = player.Get<Part>())
        reference = part;
}

}  // namespace

REFLECT_ENUM(vEasyLock::LockType, Regular, Climb, Swim, Zipline, Parachute, Push);
REFLECT(vEasyLock::References, FIELDS(playerObj, meleeCombatInput, tpCont, ruvoHolds, empty));
REFLECT(vEasyLock::LockSettings, FIELDS(name, lockType, freezeTime, lockCamera, lockMovement, showCursor));
REFLECT(vEasyLock::Auto, FIELDS(drawHideWait));
REFLECT(vEasyLock, FIELDS(references, findPlayerOnStart, hideCursorOnStart, lockSettings, auto_),
        OPERATIONS(StartInit, Player_Find, Player_Check, Player_Catch, Player_Clear, Player_Lock, Player_LockDelay,
                   TimeFreeze, Player_LockMoveOnly, Player_LockMeleeOnly, PlayerCam_LockOnly, CursorsShow_State,
                   CursorsShowLock_State, HideWeapons, DrawHide_State, DrawHide_WaitSet, DrawHide_StateWait,
                   RuvoHolds_CatchFromPlayer, RuvoHolds_Catch, RuvoHolds_Clear));
REFLECT(vEasyLock_Con, FIELDS(lockDelay, genAction, easyLock, locked),
        OPERATIONS(Catch_Object, Catch_Lock, Lock_State, Lock_StateDelay, Clear, CursorsShow_State,
                   CursorsShowLock_State, TimeFreeze));

void vEasyLock::StartInit()
{
    constexpr float CursorHideWait = 0.2f;

    auto_.drawHideWait = 0;
    if (findPlayerOnStart)
        Player_Find();
    if (hideCursorOnStart)
        Start("CursorHideBuff", After(CursorHideWait, [this] { CursorsShow_State(false); }));
}

// With no controller in the scene, the player already known is caught again, which refreshes the
// references to its parts.
void vEasyLock::Player_Find()
{
    const Ref<PlayerController> controller = Find<PlayerController>();
    Player_Catch(controller ? Ref<Object>(controller->Owner()) : references.playerObj);
}

void vEasyLock::Player_Check()
{
    if (!references.playerObj)
        Player_Find();
}

// An empty player clears only playerObj; the parts caught earlier stay until Player_Clear.
void vEasyLock::Player_Catch(Ref<Object> newPlayer)
{
    references.playerObj = newPlayer;
    if (!newPlayer)
        return;
    CatchPart(*newPlayer, references.tpCont);
    CatchPart(*newPlayer, references.meleeCombatInput);
    CatchPart(*newPlayer, references.ruvoHolds);
}

// Naming just one member resets all the others to their defaults, while the flag empty keeps its
// value.
void vEasyLock::Player_Clear()
{
    references = {.empty = references.empty};
}

void vEasyLock::Player_Lock(bool lockStatus)
{
    // Weapons are put away only on locking; unlocking goes through DrawHide_State alone.
    if (lockStatus)
        HideWeapons();
    DrawHide_State(lockStatus);
    for (const LockSettings& settings : lockSettings) {
        if (settings.lockType == LockType::Regular)
            Apply(settings, lockStatus);
    }
}

// The flags choose what is touched and lockStatus the direction. With lockMovement and showCursor
// set, unlocking sends false for movement, melee and both cursor calls, and leaves camera and time
// as they are.
void vEasyLock::Apply(const LockSettings& settings, bool lockStatus)
{
    if (settings.lockMovement) {
        Player_LockMoveOnly(lockStatus);
        Player_LockMeleeOnly(lockStatus);
    }
    if (settings.lockCamera)
        PlayerCam_LockOnly(lockStatus);
    if (settings.showCursor)
        CursorsShowLock_State(lockStatus);
    if (settings.freezeTime)
        TimeFreeze(lockStatus);
}

void vEasyLock::Player_LockDelay(bool lockStatus, float waitTime)
{
    Start("PlayLock_DelayBuff", After(waitTime, [this, lockStatus] { Player_Lock(lockStatus); }));
}

// The scale is global, and unfreezing sets it to 1 whatever it was: a game slowed to 0.5 before
// the freeze runs at full speed afterwards.
void vEasyLock::TimeFreeze(bool state)
{
    Time::SetScale(state ? 0 : 1);
}

void vEasyLock::Player_LockMoveOnly(bool state)
{
    Forward(references.meleeCombatInput, &CombatInput::LockMovement, state);
}

void vEasyLock::Player_LockMeleeOnly(bool state)
{
    Forward(references.meleeCombatInput, &CombatInput::LockMelee, state);
}

void vEasyLock::PlayerCam_LockOnly(bool state)
{
    Forward(references.meleeCombatInput, &CombatInput::LockCamera, state);
}

void vEasyLock::CursorsShow_State(bool state)
{
    Forward(references.meleeCombatInput, &CombatInput::ShowCursor, state);
}

void vEasyLock::CursorsShowLock_State(bool state)
{
    CursorsShow_State(state);
    Forward(references.meleeCombatInput, &CombatInput::ReleaseCursor, state);
}

void vEasyLock::HideWeapons()
{
    Forward(references.ruvoHolds, &Ruvo_Holders::HideWeapons);
}

void vEasyLock::DrawHide_State(bool state)
{
    Forward(references.ruvoHolds, &Ruvo_Holders::DrawHide_State, state);
}

// The value reaches the holder known at this moment; with none, only auto_ keeps it.
void vEasyLock::DrawHide_WaitSet(float newWait)
{
    auto_.drawHideWait = newWait;
    if (references.ruvoHolds)
        references.ruvoHolds->drawHideWait = newWait;
}

void vEasyLock::DrawHide_StateWait(bool state)
{
    Forward(references.ruvoHolds, &Ruvo_Holders::DrawHide_StateWait, state);
}

void vEasyLock::RuvoHolds_CatchFromPlayer()
{
    if (references.playerObj)
        RuvoHolds_Catch(references.playerObj);
}

// Needs an object that is not empty. Unlike Player_Catch, it replaces the reference with whatever
// the lookup gives.
void vEasyLock::RuvoHolds_Catch(Ref<Object> newObj)
{
    references.ruvoHolds = newObj->Get<Ruvo_Holders>();
}

void vEasyLock_Con::Lock_State(bool state)
{
    constexpr float ClearWait = 0.1f;

    Forward(easyLock, &vEasyLock::Player_Lock, state);
    ShowIfSet(genAction, true);
    // The short wait leaves the service reachable for further calls from the same interaction,
    // such as one for the cursor. Locking starts the clearing too, so a later unlock needs
    // Catch_Lock again.
    Start("ClearBuff", After(ClearWait, [this] { Clear(); }));
}

// The state is fixed now, but easyLock is looked up when the delay ends, so a Clear in between
// leaves no service to lock with.
void vEasyLock_Con::Lock_StateDelay(bool state)
{
    Start("LockStateBuff", After(lockDelay, [this, state] { Lock_State(state); }));
}

void vEasyLock_Con::Clear()
{
    genAction = {};
    easyLock = {};
}

void vEasyLock_Con::CursorsShow_State(bool state)
{
    Forward(easyLock, &vEasyLock::CursorsShow_State, state);
}

void vEasyLock_Con::CursorsShowLock_State(bool state)
{
    Forward(easyLock, &vEasyLock::CursorsShowLock_State, state);
}

void vEasyLock_Con::TimeFreeze(bool state)
{
    // The freeze itself needs no instance; the check ties it to a service being held. After Clear
    // this does nothing, so time frozen through here has to be released before that.
    if (easyLock)
        vEasyLock::TimeFreeze(state);
}

}  // namespace Quorvath
