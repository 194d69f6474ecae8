#include "platform/scene/find.h"
#include "platform/terrain/terrain.h"
#include "spawner/actions/spawn_action_fader.h"
#include "spawner/actions/spawn_action_scaler.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawner_database.h"
#include "spawner/quests/base_quest.h"
#include "spawner/quests/base_quest_manager.h"
#include "spawner/spawned/spawnable_settings_object.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

// The utility's class-wide state, which every launch of the game finds fresh.

namespace Quorvath {
namespace {

Static<bool> useGeneratedTerrain;
Static<bool> useMeshTerrain;
Static<std::optional<std::vector<std::string>>> timeOfDayNames;
Static<std::optional<std::vector<std::string>>> spawnCategoryNames;
Static<std::vector<std::string>> weatherConditionNames;
Static<std::vector<std::string>> textureNames;
Static<std::vector<Ref<BaseQuest>>> quests;
Static<std::vector<std::string>> questNames;
// References empty themselves when their target goes, so they need no wrapper.
Ref<EldrithSpawner> spawner;
Ref<BaseQuestManager> questManager;

/// Adds the action unless the object has one of its kind, and tells the object's spawnable of a new one.
template <class Action>
void AddSpawnAction(Object& gameObject)
{
    if (gameObject.Get<Action>())
        return;
    const Ref<Action> action = gameObject.Add<Action>();
    if (const Ref<ISpawnable> spawnable = gameObject.Get<ISpawnable>())
        spawnable->SetSpawnAction(action);
}

/// Replaces the list with the names that are not empty.
template <class Records, class Name>
void FillNames(std::optional<std::vector<std::string>>& names, const Records& records, Name name)
{
    names.emplace();
    for (const auto& record : records) {
        if (!(record.*name).empty())
            names->push_back(record.*name);
    }
}

}  // namespace

bool Utility::IsTimeOfDayAllDay(std::string_view timeOfDayName)
{
    if (!spawner || !spawner->Database())
        return false;
    for (const TimeOfDayData& window : spawner->Database()->timeOfDayData) {
        if (window.timeOfDayName == timeOfDayName)
            return window.IsAllDay();
    }
    return false;
}

void Utility::AddSpawnActionComponentByName(std::string_view scriptName, Object& gameObject)
{
    if (scriptName.empty())
        return;
    if (scriptName == "SpawnAction_Fader")
        AddSpawnAction<SpawnAction_Fader>(gameObject);
    else if (scriptName == "SpawnAction_Scaler")
        AddSpawnAction<SpawnAction_Scaler>(gameObject);
    else
        Log::Error("Error: Cannot add unknown Spawn Action by the name of {}", scriptName);
}

void Utility::ImportSpawnableSettings(ISpawnable& spawnable, const SpawnableSettingsObject& spawnableSettings)
{
    if (!spawnableSettings.spawnAction.empty())
        AddSpawnActionComponentByName(spawnableSettings.spawnAction, spawnable.GetGameObject());
    spawnable.SetRequiresNavMesh(spawnableSettings.requiresNavMesh);
    spawnable.SetIsPersistent(spawnableSettings.isPersistent);
    spawnable.SetDespawnDelay(spawnableSettings.despawnDelay);
    spawnable.SetDespawnCheckInterval(spawnableSettings.despawnCheckInterval);
    spawnable.SetDespawnRangeBuffer(spawnableSettings.despawnRangeBuffer);
    spawnable.SetIgnoreTotalSpawns(spawnableSettings.ignoreTotalSpawns);
}

void Utility::ExportSpawnableSettings(ISpawnable& /*spawnable*/) {}

void Utility::FindSpawnerComponents()
{
    if (!spawner)
        spawner = Find<EldrithSpawner>(Inactive::Include);
    questManager = Find<BaseQuestManager>(Inactive::Include);
}

void Utility::InitTODNames()
{
    if (spawner && spawner->Database())
        FillNames(*timeOfDayNames, spawner->Database()->timeOfDayData, &TimeOfDayData::timeOfDayName);
}

void Utility::InitSpawnCategoryNames()
{
    if (!spawner || !spawner->Database())
        return;
    EldrithSpawnerDatabase& database = *spawner->Database();
    if (database.spawnCategories.empty())
        database.Initialize();
    FillNames(*spawnCategoryNames, database.spawnCategories, &SpawnCategoryData::categoryName);
}

void Utility::InitWeatherConditionNames()
{
    for (const char* name : {"Temperature", "Rain", "Snow"})
        weatherConditionNames->push_back(name);
}

void Utility::InitTextureNames()
{
    textureNames->clear();
    if (*useGeneratedTerrain || *useMeshTerrain || Terrain::Active().empty())
        return;
    for (const TerrainLayer& layer : Terrain::Active().front()->data->layers)
        textureNames->push_back(layer.name);
}

void Utility::InitQuestData()
{
    questNames->clear();
    if (!questManager)
        return;
    *quests = FindAll<BaseQuest>(Inactive::Include);
    for (const Ref<BaseQuest>& quest : *quests)
        questNames->push_back(quest->GetQuestName());
}

Ref<EldrithSpawner> Utility::Spawner()
{
    return spawner;
}

void Utility::SetSpawner(Ref<EldrithSpawner> worldSpawner)
{
    spawner = worldSpawner;
}

bool Utility::UseGeneratedTerrain()
{
    return *useGeneratedTerrain;
}

void Utility::SetUseGeneratedTerrain(bool value)
{
    *useGeneratedTerrain = value;
}

bool Utility::UseMeshTerrain()
{
    return *useMeshTerrain;
}

void Utility::SetUseMeshTerrain(bool value)
{
    *useMeshTerrain = value;
}

const std::optional<std::vector<std::string>>& Utility::TimeOfDayNames()
{
    return *timeOfDayNames;
}

const std::optional<std::vector<std::string>>& Utility::SpawnCategoryNames()
{
    return *spawnCategoryNames;
}

const std::vector<std::string>& Utility::WeatherConditionNames()
{
    return *weatherConditionNames;
}

const std::vector<std::string>& Utility::TextureNames()
{
    return *textureNames;
}

Ref<BaseQuestManager> Utility::QuestManager()
{
    return questManager;
}

const std::vector<std::string>& Utility::QuestNames()
{
    return *questNames;
}

}  // namespace Quorvath
