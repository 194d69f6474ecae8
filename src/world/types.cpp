/*
 * Registers the world's reflected types, group by group, when RegisterWorldTypes is called.
 * Writing "class" before each name declares the type on the spot, so no header of theirs is
 * needed. A misspelt name would therefore declare a new type instead of being rejected in the
 * list.
 */
#include "world/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

using RegistryTypes = Reflect::Types<class vWorldCont, class vWoldCont_Con>;
using WorldObjectTypes = Reflect::Types<class vChestCont, class vEasyDoor, class vFakeWall, class vFogWall>;
using LifeTypes =
    Reflect::Types<class vLives, class vRebirth, class vSpawnControl, class vEasyReset, class vEasyReset_Con>;
using RestTypes = Reflect::Types<class vRestArea, class vRestCont, class vFallCont, class vQuickAnim>;
using TravelTypes = Reflect::Types<class vEasyTravel, class vEasyTravel_Con, class vAreaLoc_Set, class AreaNotification,
                                   class AreaTrigger, class AreaTrigsHolder, class TravelCamCont, class TravelCam_Save,
                                   class TravelCamHelper>;
using PickupTypes = Reflect::Types<class ItemPickups_Manager, class ItemPickups_Con, class ItemPickups_Collect>;
using BossTypes = Reflect::Types<class vBossHealth, class vBossHealth_Con, class BattleMusic, class BattleMusic_Con,
                                 class EnemyHealthUI, class BodyHolder, class BasicActions>;

// An alias alone registers nothing: a new group also needs its call here, while a type added to an
// existing group is covered already.
void RegisterWorldTypes()
{
    RegistryTypes::Register();
    WorldObjectTypes::Register();
    LifeTypes::Register();
    RestTypes::Register();
    TravelTypes::Register();
    PickupTypes::Register();
    BossTypes::Register();
}

}  // namespace Quorvath
