/*
 * Registers the forwarding methods as reflected operations, in the same order as the class
 * declares them. No fields are listed, because the component has no state of its own to show or
 * store.
 */
#include "world/registry/world_cont_con.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(vWoldCont_Con,
        OPERATIONS(AreaSlots_Catch, AreaSlot_Set, LocationSlot_Set, ChestsSlot_Set, DoorsSlot_Set, FakeWallSlot_Set,
                   FogWallSlot_Set, RestAreaSlot_Set, AreaSlot_Clear, LocationSlot_Clear, ChestsSlot_Clear,
                   DoorsSlot_Clear, FakeWallSlot_Clear, FogWallSlot_Clear, RestAreaSlot_Clear, Chest_Opened,
                   Chest_ItemCollected, Door_Opened, FakeWallHolder_Set, FakeWallState_Set, FogWallHolder_Set,
                   FogWallState_Set, RestArea_Activate, FogWallsReset));

}  // namespace Quorvath
