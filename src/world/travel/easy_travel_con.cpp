/*
 * Publishes the operations of vEasyTravel_Con to reflection by name and lists no fields, since the
 * component keeps no state. An operation added to the class needs its own entry here before
 * reflection knows of it.
 */
#include "world/travel/easy_travel_con.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(vEasyTravel_Con, OPERATIONS(MenuState, MenuShow_Delay, Selectables_Check, Selectables_CheckDelay,
                                    Selectables_ClearDelay, Areas_Check, Area_Unlock, Area_Lock, Area_Set, Area_Clear,
                                    Location_Set, Location_Clear, Location_Unlock, Location_Lock, TravelTo,
                                    TravelTo_NoMenu, Player_Catch, Player_Clear, Highlights_Check, Catch_Lock,
                                    Catch_Object, Selectables_Clear, EquipBlock_State, HUD_State, HUD_StateNoCheck));

}  // namespace Quorvath
