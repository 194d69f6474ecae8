/*
 * Registers the connector's operations with the reflection layer by name. The methods themselves
 * are one-line forwards in the header, so nothing else is needed here.
 */
#include "save/manager/ruvo_save_con.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Ruvo_SaveCon,
        OPERATIONS(StartInit, RuvoData_Load, RuvoData_Save, RuvoData_Update, Bosses_DataCatch, ItemPickups_DataCatch,
                   Lives_Catch, Menus_DataCatch, PlayerStats_DataCatch, WorldCont_DataCatch, Bosses_Update,
                   ItemPickups_Update, Light_Update, Menus_Update, PlayerStats_Update, WorldCont_Update,
                   References_CatchAll, References_CatchPlayer, Reset_RuvoData, Reset_Inventory));

}  // namespace Quorvath
