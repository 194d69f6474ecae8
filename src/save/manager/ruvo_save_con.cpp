#include "save/manager/ruvo_save_con.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Ruvo_SaveCon,
        OPERATIONS(StartInit, RuvoData_Load, RuvoData_Save, RuvoData_Update, PlayerStats_DataCatch, Light_Update,
                   PlayerStats_Update, References_CatchAll, References_CatchPlayer, Reset_RuvoData, Reset_Inventory));

}  // namespace Quorvath
