/*
 * Passes calls on to vBossHealth::instance, which is a panel with createInstance set, and keeps no
 * fight state of its own. A death comes back the other way: after BossDeath_EventUpdate, the
 * chosen boss's deathEvent calls BossDeath_Invoke, which fires bossDeath.
 */
#pragma once

#include "save/connector.h"
#include "world/bosses/boss_health.h"

namespace Quorvath {

/// Lets a scene or a template drive the boss display without a reference to it, and hear of the boss's death.
class vBossHealth_Con : public Component {
public:
    // Like deathEvent, it can fire more than once for one boss.
    Callbacks<> bossDeath;

    /// Has the current boss's death fire `bossDeath`.
    void BossDeath_EventUpdate();
    void BossDeath_Invoke() { bossDeath.Fire(); }

    // Goes before the calls that work on the current boss, such as BossHealth_Init or
    // BossDeath_IsDead.
    void BossSlot_Set(int newSlot) { Forward(vBossHealth::instance, &vBossHealth::BossSlot_Set, newSlot); }
    void BossSlot_Clear() { Forward(vBossHealth::instance, &vBossHealth::BossSlot_Clear); }
    void BossHealth_Init() { Forward(vBossHealth::instance, &vBossHealth::BossHealth_Init); }
    void Boss_Reset() { Forward(vBossHealth::instance, &vBossHealth::Boss_Reset); }
    void BossDeath_IsDead(bool state) { Forward(vBossHealth::instance, &vBossHealth::BossDeath_IsDead, state); }
    void BossDeath_EventClear() { Forward(vBossHealth::instance, &vBossHealth::BossDeath_EventClear); }
    // For a Mob this precedes BossHealth_Init, which takes the pool as the bar's maximum.
    void HealthCustom_Set(float amount) { Forward(vBossHealth::instance, &vBossHealth::HealthCustom_Set, amount); }
    // Reaching 0 with a Mob empties the bar and fires the death event.
    void HealthCustom_Reduce(float amount)
    {
        Forward(vBossHealth::instance, &vBossHealth::HealthCustom_Reduce, amount);
    }
    void Health_Hide() { Forward(vBossHealth::instance, &vBossHealth::Health_Hide); }
    void Bosses_StateCheck() { Forward(vBossHealth::instance, &vBossHealth::Bosses_StateCheck); }
    void Bosses_ObjectCheck() { Forward(vBossHealth::instance, &vBossHealth::Bosses_ObjectCheck); }
    void Bosses_ObjectState(bool state) { Forward(vBossHealth::instance, &vBossHealth::Bosses_ObjectState, state); }
    void Bosses_DropCheck() { Forward(vBossHealth::instance, &vBossHealth::Bosses_DropCheck); }
    void Bosses_DropState(bool state) { Forward(vBossHealth::instance, &vBossHealth::Bosses_DropState, state); }

    /// `boss` is a number or a name.
    template <class Which>
    void Boss_ObjectCheck(const Which& boss)
    {
        // Forward cannot deduce a type from the address of an overloaded member, so the call is
        // written out and the argument picks the overload.
        if (vBossHealth::instance)
            vBossHealth::instance->Boss_ObjectCheck(boss);
    }

    template <class Which>
    void Boss_DropCheck(const Which& boss)
    {
        if (vBossHealth::instance)
            vBossHealth::instance->Boss_DropCheck(boss);
    }
};

}  // namespace Quorvath
