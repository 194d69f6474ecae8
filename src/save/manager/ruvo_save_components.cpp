// The components that the save manager knows, and the order in which it visits them.

#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_light.h"
#include "save/player/player_stats.h"

namespace Quorvath {

REFLECT(Ruvo_Save::Events, FIELDS(onStart, onSave, onLoad));
REFLECT(Ruvo_Save::TravelBools, FIELDS(useTravelPart, useTravelSound, delayHide, delayTravel));
REFLECT(Ruvo_Save,
        FIELDS(playerStats, playLight, useDebug, dontDestroy, createInstance, initWait, useStartLoad, secureSave,
               debugJSON, autoTravel, travelWait, ruvoDataName, integDataName, inventoryDataName, events, ruvoData,
               integData, travelBools, ruvoVersion, tempLocInt, tempAreaInt),
        OPERATIONS(StartInit, References_CatchAll, References_CatchPlayer, RuvoData_Load, RuvoData_Save,
                   RuvoData_Update, Light_Update, PlayerStats_Update, PlayerStats_DataCatch, PlayerStats_NameSet,
                   PlayerStats_NameClear, Reset_RuvoData, Reset_IntegrationsData, Reset_Inventory));

void Ruvo_Save::References_CatchAll()
{
    CatchInstance(playerStats);
    CatchInstance(playLight);
}

void Ruvo_Save::References_CatchPlayer()
{
    if (vPlayerLight::instance)
        playLight = vPlayerLight::instance;
}

void Ruvo_Save::RestoreComponents()
{
    Light_Update();
    RestoreOrCatchPlayerStats();
}

void Ruvo_Save::CreateMainRecord()
{
    ruvoData = {.ruvoVersion = Version()};
    GatherLight();
    PlayerStats_DataCatch();
}

void Ruvo_Save::GatherLiveState()
{
    GatherLight();
    GatherPlayerStats();
}

}  // namespace Quorvath
