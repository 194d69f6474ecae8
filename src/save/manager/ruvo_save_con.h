/*
 * Passes each call on to the save manager held in Ruvo_Save::instance. The instance is read anew
 * at every call and the connector keeps no state of its own, so it follows whichever manager
 * registered last. A manager registers itself only when its createInstance is set.
 */
#pragma once

#include "save/connector.h"
#include "save/manager/ruvo_save.h"

namespace Quorvath {

/// Lets a scene or a template drive the save manager without a reference to it.
class Ruvo_SaveCon : public Component {
public:
    // Runs the whole start again: the wait, onStart, the search for references and, with
    // useStartLoad, the load.
    void StartInit() { Forward(Ruvo_Save::instance, &Ruvo_Save::StartInit); }
    void RuvoData_Load() { Forward(Ruvo_Save::instance, &Ruvo_Save::RuvoData_Load); }
    void RuvoData_Save() { Forward(Ruvo_Save::instance, &Ruvo_Save::RuvoData_Save); }
    void RuvoData_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::RuvoData_Update); }
    // The catching operations change only the records in memory; RuvoData_Save has to follow for
    // the file to change.
    void Bosses_DataCatch() { Forward(Ruvo_Save::instance, &Ruvo_Save::Bosses_DataCatch); }
    void ItemPickups_DataCatch() { Forward(Ruvo_Save::instance, &Ruvo_Save::ItemPickups_DataCatch); }
    void Lives_Catch() { Forward(Ruvo_Save::instance, &Ruvo_Save::Lives_Catch); }
    void Menus_DataCatch() { Forward(Ruvo_Save::instance, &Ruvo_Save::Menus_DataCatch); }
    void PlayerStats_DataCatch() { Forward(Ruvo_Save::instance, &Ruvo_Save::PlayerStats_DataCatch); }
    void WorldCont_DataCatch() { Forward(Ruvo_Save::instance, &Ruvo_Save::WorldCont_DataCatch); }
    void Bosses_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::Bosses_Update); }
    void ItemPickups_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::ItemPickups_Update); }
    void Light_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::Light_Update); }
    void Menus_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::Menus_Update); }
    void PlayerStats_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::PlayerStats_Update); }
    void WorldCont_Update() { Forward(Ruvo_Save::instance, &Ruvo_Save::WorldCont_Update); }
    void References_CatchAll() { Forward(Ruvo_Save::instance, &Ruvo_Save::References_CatchAll); }
    void References_CatchPlayer() { Forward(Ruvo_Save::instance, &Ruvo_Save::References_CatchPlayer); }
    // Deletes the file but leaves the records in memory, so a later save writes them out again.
    void Reset_RuvoData() { Forward(Ruvo_Save::instance, &Ruvo_Save::Reset_RuvoData); }
    void Reset_Inventory() { Forward(Ruvo_Save::instance, &Ruvo_Save::Reset_Inventory); }
};

}  // namespace Quorvath
