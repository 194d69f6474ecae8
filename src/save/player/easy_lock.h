#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class CombatInput;
class PlayerController;
class Ruvo_Holders;

/// The lock service: stops the player from moving, fighting or looking around, frees the cursor and freezes time.
/// Nothing remembers the state before a lock, so unlocking releases whatever its settings name.
class vEasyLock : public Component {
public:
    /// Only `Regular` settings are applied.
    enum class LockType { Regular, Climb, Swim, Zipline, Parachute, Push };

    struct References {
        Ref<Object> playerObj;
        Ref<CombatInput> meleeCombatInput;
        Ref<PlayerController> tpCont;
        Ref<Ruvo_Holders> ruvoHolds;
        bool empty = false;
    };

    struct LockSettings {
        std::string name;
        LockType lockType = LockType::Regular;
        bool freezeTime = false;
        bool lockCamera = false;
        bool lockMovement = false;
        bool showCursor = false;
    };

    struct Auto {
        float drawHideWait = 0;
    };

    References references;
    bool findPlayerOnStart = false;
    bool hideCursorOnStart = false;
    std::vector<LockSettings> lockSettings;
    Auto auto_;

    void OnStart() override { StartInit(); }

    void StartInit();
    void Player_Find();
    /// Finds the player unless one is known.
    void Player_Check();
    void Player_Catch(Ref<Object> newPlayer);
    void Player_Clear();

    /// Puts the weapons away and applies every lock that `lockSettings` names.
    void Player_Lock(bool lockStatus);
    void Player_LockDelay(bool lockStatus, float waitTime);
    static void TimeFreeze(bool state);
    void Player_LockMoveOnly(bool state);
    void Player_LockMeleeOnly(bool state);
    void PlayerCam_LockOnly(bool state);
    void CursorsShow_State(bool state);
    /// True shows the cursor and lets it roam; false hides it and holds it at the centre.
    void CursorsShowLock_State(bool state);

    void HideWeapons();
    void DrawHide_State(bool state);
    void DrawHide_WaitSet(float newWait);
    void DrawHide_StateWait(bool state);
    void RuvoHolds_CatchFromPlayer();
    void RuvoHolds_Catch(Ref<Object> newObj);
    void RuvoHolds_Clear() { references.ruvoHolds = {}; }

private:
    void Apply(const LockSettings& settings, bool lockStatus);
};

/// Keeps the lock service and the trigger of one interaction until that interaction lets the player go.
class vEasyLock_Con : public Component {
public:
    float lockDelay = 0;
    Ref<Object> genAction;
    Ref<vEasyLock> easyLock;
    bool locked = false;

    void OnStart() override { locked = false; }

    void Catch_Object(Ref<Object> action) { genAction = action; }
    void Catch_Lock(Ref<vEasyLock> newLock) { easyLock = newLock; }
    /// Locks or unlocks the player, brings the trigger back, and forgets both a moment later.
    void Lock_State(bool state);
    void Lock_StateDelay(bool state);
    void Clear();
    void CursorsShow_State(bool state);
    void CursorsShowLock_State(bool state);
    void TimeFreeze(bool state);
};

}  // namespace Quorvath
