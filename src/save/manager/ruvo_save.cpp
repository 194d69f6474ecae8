/*
 * Runs the save manager's life cycle: it waits, finds the components, loads or creates the two
 * files, and later gathers the live state and writes it. RuvoData_Update delays its write, and
 * pendingSaves_ counts the requests still waiting, so that FinishPendingSave can write early when
 * a scene unloads or the game quits. Both routes end in RuvoData_Save, which turns the records in
 * memory into JSON.
 */
#include "save/manager/ruvo_save.h"

#include "platform/content/scenes.h"
#include "platform/core/files.h"

namespace Quorvath {

void Ruvo_Save::OnCreate()
{
    if (createInstance)
        instance = this;
    Scenes::Get().unloading.Add(this, &Ruvo_Save::FinishPendingSave);
    Engine::Current().quitting.Add(this, &Ruvo_Save::FinishPendingSave);
}

void Ruvo_Save::StartInit()
{
    Start("InitBuff", InitBuff());
}

Routine Ruvo_Save::InitBuff()
{
    co_await Seconds(initWait);
    events.onStart.Fire();
    if (dontDestroy) {
        Owner().SetParent(nullptr);
        Owner().KeepAcrossScenes();
    }
    // Must come before the load, since restoring reaches the components through these references.
    References_CatchAll();
    if (useStartLoad)
        RuvoData_Load();
}

void Ruvo_Save::RuvoData_Load()
{
    events.onLoad.Fire();
    LoadIntegrations();

    const SaveFile::Settings file = FileSettings(ruvoDataName);
    // When the file exists but fails to load, the components are not restored and the player is
    // not placed.
    if (!SaveFile::Exists(file)) {
        CreateMainRecord();
        mainFile_.Create(file, Reflect::ToJson(ruvoData));
        PlacePlayer();
    } else if (mainFile_.Load(file, ruvoData)) {
        RestoreComponents();
        PlacePlayer();
        HoldLightForTravel();
    }
}

void Ruvo_Save::LoadIntegrations()
{
    const SaveFile::Settings file = FileSettings(integDataName);
    if (SaveFile::Exists(file)) {
        integrationsFile_.Load(file, integData);
    } else {
        integData = {.ruvoVersion = Version()};
        integrationsFile_.Create(file, Reflect::ToJson(integData));
    }
}

void Ruvo_Save::RuvoData_Save()
{
    // Fired before the records are turned into JSON, so what a listener changes in them is still
    // saved.
    events.onSave.Fire();
    integrationsFile_.Save(FileSettings(integDataName), Reflect::ToJson(integData));
    mainFile_.Save(FileSettings(ruvoDataName), Reflect::ToJson(ruvoData));
}

void Ruvo_Save::RuvoData_Update()
{
    ++pendingSaves_;
    Start("DataUpdate_Buff", DataUpdate_Buff());
}

Routine Ruvo_Save::DataUpdate_Buff()
{
    constexpr float SettleTime = 0.2f;

    co_await Seconds(SettleTime);
    GatherLiveState();
    // The live state is taken after about 0.2 seconds and the place after about 0.4, just before
    // the write.
    co_await Seconds(SettleTime);
    --pendingSaves_;
    GatherPlace();
    RuvoData_Save();
}

void Ruvo_Save::FinishPendingSave()
{
    if (std::exchange(pendingSaves_, 0) == 0)
        return;
    // Left running, the routine would take the count from 0 to -1 and save a second time.
    StopRoutine("DataUpdate_Buff");
    GatherLiveState();
    GatherPlace();
    RuvoData_Save();
}

void Ruvo_Save::Reset_RuvoData()
{
    mainFile_.Delete(FileSettings(ruvoDataName));
}

void Ruvo_Save::Reset_IntegrationsData()
{
    integrationsFile_.Delete(FileSettings(integDataName));
}

void Ruvo_Save::Reset_Inventory() const
{
    if (inventoryDataName.empty())
        Debug("Inventory Data Name = null");
    else if (!Files::Exists(InventoryPath(inventoryDataName)))
        Debug("InventoryData File Not Found");
    else if (DeleteSavedFile(InventoryPath(inventoryDataName)))
        Debug("InventoryData File Cleared");
}

SaveFile::Settings Ruvo_Save::FileSettings(const std::string& name) const
{
    return {.name = name, .isScrambled = secureSave, .makesDebugCopy = debugJSON, .logs = useDebug};
}

void Ruvo_Save::Debug(std::string_view line) const
{
    if (useDebug)
        Log::Write(Log::Level::Info, line);
}

}  // namespace Quorvath
