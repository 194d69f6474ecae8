/*
 * Exposes the connector to bindings and ties bossDeath to the panel's current boss.
 */
#include "world/bosses/boss_health_con.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(vBossHealth_Con, FIELDS(bossDeath),
        OPERATIONS(BossDeath_EventUpdate, BossDeath_Invoke, BossSlot_Set, BossSlot_Clear, BossHealth_Init, Boss_Reset,
                   BossDeath_IsDead, BossDeath_EventClear, HealthCustom_Set, HealthCustom_Reduce, Health_Hide,
                   Bosses_StateCheck, Bosses_ObjectCheck, Bosses_ObjectState, Bosses_DropCheck, Bosses_DropState),
        OVERLOAD(Boss_ObjectCheck, int), OVERLOAD(Boss_ObjectCheck, std::string), OVERLOAD(Boss_DropCheck, int),
        OVERLOAD(Boss_DropCheck, std::string));

void vBossHealth_Con::BossDeath_EventUpdate()
{
    // The link is to the boss whose slot is set at this moment, so BossSlot_Set comes first, and a
    // later change of slot does not move it.
    if (vBossHealth::instance)
        vBossHealth::instance->Current().deathEvent.Add(this, &vBossHealth_Con::BossDeath_Invoke);
}

}  // namespace Quorvath
