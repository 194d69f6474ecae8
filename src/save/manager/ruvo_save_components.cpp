// The components that the save manager knows, and the order in which it visits them.

#include "menus/emotes/easy_emotes.h"
#include "menus/messages/message_menu.h"
#include "menus/rest/rest_menu.h"
#include "menus/settings/settings_menu.h"
#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_light.h"
#include "save/player/player_stats.h"
#include "world/bosses/boss_health.h"
#include "world/lives/lives.h"
#include "world/pickups/item_pickups_manager.h"
#include "world/registry/world_cont.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

REFLECT(Ruvo_Save::Events, FIELDS(onStart, onSave, onLoad));
REFLECT(Ruvo_Save::TravelBools, FIELDS(useTravelPart, useTravelSound, delayHide, delayTravel));
REFLECT(Ruvo_Save,
        FIELDS(bossHealth, easyTravel, easyEmotes, itemPickupMan, messageMenu, restMenu, settingsMenu, playerStats,
               worldCont, lives, playLight, useDebug, dontDestroy, createInstance, initWait, useStartLoad, secureSave,
               debugJSON, autoTravel, travelWait, ruvoDataName, integDataName, inventoryDataName, events, ruvoData,
               integData, travelBools, ruvoVersion, tempLocInt, tempAreaInt),
        OPERATIONS(StartInit, References_CatchAll, References_CatchPlayer, RuvoData_Load, RuvoData_Save,
                   RuvoData_Update, Bosses_Update, ItemPickups_Update, Light_Update, Lives_Update, PlayerStats_Update,
                   Menus_Update, WorldCont_Update, StartTravel, StartTravel_Buff, Bosses_DataCatch,
                   ItemPickups_DataCatch, PlayerStats_DataCatch, Menus_DataCatch, WorldCont_DataCatch, Lives_Catch,
                   PlayerStats_NameSet, PlayerStats_NameClear, Reset_RuvoData, Reset_IntegrationsData,
                   Reset_Inventory));

void Ruvo_Save::References_CatchAll()
{
    CatchInstance(bossHealth);
    CatchInstance(easyTravel);
    CatchInstance(easyEmotes);
    CatchInstance(itemPickupMan);
    CatchInstance(messageMenu);
    CatchInstance(restMenu);
    CatchInstance(settingsMenu);
    CatchInstance(playerStats);
    CatchInstance(worldCont);
    CatchInstance(lives);
    CatchInstance(playLight);
}

// Unlike References_CatchAll, this replaces a reference that is already set, so a new player's
// light and lives take over from the old ones. Where there is no instance, the earlier reference
// stays.
void Ruvo_Save::References_CatchPlayer()
{
    if (vPlayerLight::instance)
        playLight = vPlayerLight::instance;
    if (vLives::instance)
        lives = vLives::instance;
}

void Ruvo_Save::RestoreComponents()
{
    // A record that the file lacks is built from the live component instead.
    const auto restoreOrCatch = [this](bool isSaved, void (Ruvo_Save::*restore)(), void (Ruvo_Save::*build)()) {
        (this->*(isSaved ? restore : build))();
    };
    // May be empty, so it is tested below before its fields are read.
    const auto& stats = ruvoData.ruvoPlayerStatsData.playerStats;
    const Ruvo_MenuData& menus = ruvoData.ruvoMenuData;

    // An empty list counts as not saved. The record is then built from the live bosses, which
    // gives later gathering entries to fill.
    restoreOrCatch(!ruvoData.ruvoBossData.bosses.empty(), &Ruvo_Save::Bosses_Update, &Ruvo_Save::Bosses_DataCatch);
    restoreOrCatch(!ruvoData.ruvoItemPickupsData.areas.empty(), &Ruvo_Save::ItemPickups_Update,
                   &Ruvo_Save::ItemPickups_DataCatch);
    // Has no building counterpart here: the light's own save flags decide which values are
    // applied.
    Light_Update();
    // A negative count stands for nothing saved, while 0 is a real count and is restored.
    if (ruvoData.ruvoPlayerData.lives >= 0)
        Lives_Update();
    // Either a level or a name is enough: level 0 with a name is restored, but level 0 without one
    // is replaced by the component's stats.
    restoreOrCatch(stats && (stats->level >= 1 || !stats->name.empty()), &Ruvo_Save::PlayerStats_Update,
                   &Ruvo_Save::PlayerStats_DataCatch);
    // One decision covers all the menus: if any of the three lists has entries, Menus_Update runs
    // and nothing is rebuilt.
    restoreOrCatch(!ruvoData.ruvoAreaData.areas.empty() || !menus.restMenuItems.empty() || !menus.emotes.empty(),
                   &Ruvo_Save::Menus_Update, &Ruvo_Save::Menus_DataCatch);
    restoreOrCatch(!ruvoData.ruvoWorldData.areas.empty(), &Ruvo_Save::WorldCont_Update,
                   &Ruvo_Save::WorldCont_DataCatch);
}

void Ruvo_Save::CreateMainRecord()
{
    // Replaces the whole record first, so that nothing from an earlier load survives in the new
    // file. The calls below then fill it from the components.
    ruvoData = {.ruvoVersion = Version()};
    Bosses_DataCatch();
    Menus_DataCatch();
    ItemPickups_DataCatch();
    // Uses GatherLives and not Lives_Catch, so a count of 0 is recorded as well.
    if (lives)
        GatherLives();
    GatherLight();
    PlayerStats_DataCatch();
    if (settingsMenu)
        ruvoData.ruvoSettings.Complete();
    WorldCont_DataCatch();
}

// Refreshes the records before a write, both for the delayed save and for the early one. The
// bosses and pickups are gathered into entries that already exist, which is why loading or
// creating has to shape those records beforehand. The player's place is left to GatherPlace, which
// the callers run afterwards.
void Ruvo_Save::GatherLiveState()
{
    GatherBosses();
    GatherMenus();
    GatherItemPickups();
    GatherLives();
    GatherLight();
    GatherPlayerStats();
    GatherWorld();
}

}  // namespace Quorvath
