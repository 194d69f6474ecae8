/*
 * Gives bindings a component they can call when they cannot hold a reference to the registry. Each
 * method passes its argument unchanged to the registry method of the same name, through the shared
 * vWorldCont::instance. That pointer is read afresh at each call, so nothing is cached here and a
 * registry that takes the place of another receives the calls that follow. The component keeps no
 * slot, state or result, so the order of calls is up to the bindings.
 */
#pragma once

#include "save/connector.h"
#include "world/registry/world_cont.h"

namespace Quorvath {

/// Lets a scene or a template drive the registry without a reference to it.
class vWoldCont_Con : public Component {
public:
    void AreaSlots_Catch() { Forward(vWorldCont::instance, &vWorldCont::AreaSlots_Catch); }
    // The slot is neither checked nor remembered here. The state calls further down carry only a
    // bool, so a binding has to choose the slot first: ChestsSlot_Set(3) followed by
    // Chest_Opened(true) reaches the registry as two separate calls, 3 and then true.
    void AreaSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::AreaSlot_Set, slot); }
    void LocationSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::LocationSlot_Set, slot); }
    void ChestsSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::ChestsSlot_Set, slot); }
    void DoorsSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::DoorsSlot_Set, slot); }
    void FakeWallSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::FakeWallSlot_Set, slot); }
    void FogWallSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::FogWallSlot_Set, slot); }
    void RestAreaSlot_Set(int slot) { Forward(vWorldCont::instance, &vWorldCont::RestAreaSlot_Set, slot); }
    void AreaSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::AreaSlot_Clear); }
    void LocationSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::LocationSlot_Clear); }
    void ChestsSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::ChestsSlot_Clear); }
    void DoorsSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::DoorsSlot_Clear); }
    void FakeWallSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::FakeWallSlot_Clear); }
    void FogWallSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::FogWallSlot_Clear); }
    void RestAreaSlot_Clear() { Forward(vWorldCont::instance, &vWorldCont::RestAreaSlot_Clear); }
    void Chest_Opened(bool state) { Forward(vWorldCont::instance, &vWorldCont::Chest_Opened, state); }
    void Chest_ItemCollected(bool state) { Forward(vWorldCont::instance, &vWorldCont::Chest_ItemCollected, state); }
    void Door_Opened(bool state) { Forward(vWorldCont::instance, &vWorldCont::Door_Opened, state); }
    void FakeWallHolder_Set(bool state) { Forward(vWorldCont::instance, &vWorldCont::FakeWallHolder_Set, state); }
    void FakeWallState_Set(bool state) { Forward(vWorldCont::instance, &vWorldCont::FakeWallState_Set, state); }
    void FogWallHolder_Set(bool state) { Forward(vWorldCont::instance, &vWorldCont::FogWallHolder_Set, state); }
    void FogWallState_Set(bool state) { Forward(vWorldCont::instance, &vWorldCont::FogWallState_Set, state); }
    void RestArea_Activate(bool state) { Forward(vWorldCont::instance, &vWorldCont::RestArea_Activate, state); }
    void FogWallsReset() { Forward(vWorldCont::instance, &vWorldCont::FogWallsReset); }
};

}  // namespace Quorvath
