#pragma once

#include "platform/scene/component.h"
#include "save/manager/save_file.h"
#include "save/records/qel_assets.h"
#include "save/records/ruvo_data.h"

namespace Quorvath {

class EasyEmotes;
class ItemPickups_Manager;
class MessageMenu;
class Ruvo_PlayerStats;
class SettingsMenu;
class vBossHealth;
class vEasyTravel;
class vLives;
class vPlayerLight;
class vRestMenu;
class vWorldCont;

/// The save manager: keeps the saved state in memory, mirrors it to two files, and moves it to and from the live
/// components, every one of which is optional.
///
/// An `_Update` operation applies a saved record to its component, a `_DataCatch` operation builds the record from the
/// component, and `RuvoData_Update` gathers everything and writes.
class Ruvo_Save : public Component {
public:
    struct Events {
        Callbacks<> onStart;
        Callbacks<> onSave;
        Callbacks<> onLoad;
    };

    /// Fast travel's switches, held aside during the travel at load.
    struct TravelBools {
        bool useTravelPart = false;
        bool useTravelSound = false;
        bool delayHide = false;
        bool delayTravel = false;
    };

    static inline Ref<Ruvo_Save> instance;

    Ref<vBossHealth> bossHealth;
    Ref<vEasyTravel> easyTravel;
    Ref<EasyEmotes> easyEmotes;
    Ref<ItemPickups_Manager> itemPickupMan;
    /// These two edit their records in place.
    Ref<MessageMenu> messageMenu;
    Ref<SettingsMenu> settingsMenu;
    Ref<vRestMenu> restMenu;
    Ref<Ruvo_PlayerStats> playerStats;
    Ref<vWorldCont> worldCont;
    Ref<vLives> lives;
    Ref<vPlayerLight> playLight;

    bool useDebug = false;
    bool dontDestroy = false;
    bool createInstance = false;
    float initWait = 0;
    bool useStartLoad = false;
    bool secureSave = false;
    bool debugJSON = false;
    bool autoTravel = false;
    float travelWait = 0;
    std::string ruvoDataName;
    std::string integDataName;
    std::string inventoryDataName;
    Events events;

    Ruvo_Data ruvoData;
    Integrations_Data integData;
    TravelBools travelBools;
    Ref<Qel_Version> ruvoVersion;
    int tempLocInt = 0;
    int tempAreaInt = 0;

    void OnCreate() override;
    void OnStart() override { StartInit(); }

    void StartInit();
    /// Fills the empty references from the components' instances.
    void References_CatchAll();
    /// Takes the player's components afresh.
    void References_CatchPlayer();

    /// Loads both files, creating those that are missing, and restores the components.
    void RuvoData_Load();
    /// Writes the records as they are.
    void RuvoData_Save();
    /// Gathers the live state and writes it, a moment later.
    void RuvoData_Update();

    void Bosses_Update();
    void ItemPickups_Update();
    void Light_Update();
    void Lives_Update();
    void PlayerStats_Update();
    void Menus_Update();
    void WorldCont_Update();
    /// Takes the player to the saved place, or further back while its rest area has not been activated.
    void StartTravel();
    Routine StartTravel_Buff(float buff);

    void Bosses_DataCatch();
    void ItemPickups_DataCatch();
    void PlayerStats_DataCatch();
    void Menus_DataCatch();
    void WorldCont_DataCatch();
    /// Keeps the saved count when the player has no life left.
    void Lives_Catch();
    void PlayerStats_NameSet(const std::string& name);
    void PlayerStats_NameClear();

    void Reset_RuvoData();
    void Reset_IntegrationsData();
    void Reset_Inventory() const;

private:
    Routine InitBuff();
    Routine DataUpdate_Buff();
    /// Leaving the scene or the game must not lose a save that was asked for.
    void FinishPendingSave();

    void LoadIntegrations();
    void RestoreComponents();
    void CreateMainRecord();
    void GatherLiveState();

    void GatherBosses();
    void GatherMenus();
    void GatherItemPickups();
    void GatherLives();
    void GatherLight();
    void GatherPlayerStats();
    void GatherWorld();
    void GatherPlace();

    void PlacePlayer();
    /// Gives fast travel the saved place, and says whether it has one of those numbers.
    bool HandOverPlace();
    void StepBackFromUnlitRestAreas(int area, int location);
    /// Keeps the restored light from fading in before the player has arrived.
    void HoldLightForTravel();
    Routine EasyTravel_Reset(int location);
    /// Sets fast travel's switches, and returns what they were.
    TravelBools SwapTravelSwitches(TravelBools switches);

    SaveFile::Settings FileSettings(const std::string& name) const;
    std::string Version() const { return ruvoVersion ? ruvoVersion->version : ""; }
    void Debug(std::string_view line) const;

    SaveFile mainFile_{"Ruvo Data", "Ruvo_Temp.txt"};
    SaveFile integrationsFile_{"Integrations Data", "Integrations_Temp.txt"};
    int pendingSaves_ = 0;
};

}  // namespace Quorvath
