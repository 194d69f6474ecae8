/*
 * Fills and hands out the name lists for the authoring tools, and applies despawn presets to
 * spawnables. FindSpawnerComponents has to run first: the time-of-day and category lists are read
 * from the database of the spawner it finds, and the quest list needs the quest manager it finds.
 * The Init methods then fill the shared lists, and the accessors return references to those same
 * lists.
 */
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

Static<bool> _useGeneratedTerrain;
Static<bool> _useMeshTerrain;
// The optional tells a list that was never filled from one that was filled and holds no names.
Static<std::optional<std::vector<std::string>>> _timeOfDayNames;
Static<std::optional<std::vector<std::string>>> _spawnCategoryNames;
Static<std::vector<std::string>> _weatherConditionNames;
Static<std::vector<std::string>> _textureNames;
Static<std::vector<Ref<BaseQuest>>> _quests;
Static<std::vector<std::string>> _questNames;
// References empty themselves when their target goes, so they need no wrapper.
Ref<EldrithSpawner> _spawner;
Ref<BaseQuestManager> _questManager;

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
    // Starting from a new list keeps a second fill from doubling the names. The name argument is a
    // pointer to a member, so the same loop reads time-of-day windows and spawn categories.
    names.emplace();
    for (const auto& record : records) {
        if (!(record.*name).empty())
            names->push_back(record.*name);
    }
}

}  // namespace

bool Utility::IsTimeOfDayAllDay(std::string_view timeOfDayName)
{
    // Without a spawner or a database the answer is false, the same as for an unknown name.
    if (!_spawner || !_spawner->Database())
        return false;
    for (const TimeOfDayData& window : _spawner->Database()->timeOfDayData) {
        // The first window of that name decides; later ones of the same name are not looked at.
        if (window.timeOfDayName == timeOfDayName)
            return window.IsAllDay();
    }
    return false;
}

void Utility::AddSpawnActionComponentByName(std::string_view scriptName, Object& gameObject)
{
    // An empty name means that no action is wanted and passes silently, while an unknown one is
    // logged and adds nothing. The names are compared exactly, including case.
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
    // A preset without an action leaves the spawnable's present one in place. The other six
    // settings are written in every case, over whatever the spawnable had.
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
    // A spawner already held is kept, and the search runs again only once the reference is empty.
    // The quest manager is searched for on each call, so a replaced one is picked up.
    if (!_spawner)
        _spawner = Find<EldrithSpawner>(Inactive::Include);
    _questManager = Find<BaseQuestManager>(Inactive::Include);
}

void Utility::InitTODNames()
{
    if (_spawner && _spawner->Database())
        FillNames(*_timeOfDayNames, _spawner->Database()->timeOfDayData, &TimeOfDayData::timeOfDayName);
}

void Utility::InitSpawnCategoryNames()
{
    if (!_spawner || !_spawner->Database())
        return;
    EldrithSpawnerDatabase& database = *_spawner->Database();
    // Filling the list can change the database: one without categories is initialised first, and
    // the names are then read from what that leaves in it.
    if (database.spawnCategories.empty())
        database.Initialize();
    FillNames(*_spawnCategoryNames, database.spawnCategories, &SpawnCategoryData::categoryName);
}

void Utility::InitWeatherConditionNames()
{
    for (const char* name : {"Temperature", "Rain", "Snow"})
        _weatherConditionNames->push_back(name);
}

void Utility::InitTextureNames()
{
    // Cleared before the tests, so that without a usable terrain the list is empty and not left
    // from an earlier one. The test for no active terrain must stand before the one that calls
    // front, which is undefined on an empty list.
    _textureNames->clear();
    if (*_useGeneratedTerrain || *_useMeshTerrain || Terrain::Active().empty() || !Terrain::Active().front()->data)
        return;
    // Only the first active terrain is read. Its layers are added in order and none is skipped, so
    // the name at position 2 belongs to layer 2.
    for (const TerrainLayer& layer : Terrain::Active().front()->data->layers)
        _textureNames->push_back(layer.name);
}

void Utility::InitQuestData()
{
    // Without a quest manager the list stays empty, even if the scene holds quests.
    _questNames->clear();
    if (!_questManager)
        return;
    *_quests = FindAll<BaseQuest>(Inactive::Include);
    // One name is added for each quest in the same order, so a position in the names is also the
    // position of its quest.
    for (const Ref<BaseQuest>& quest : *_quests)
        _questNames->push_back(quest->GetQuestName());
}

Ref<EldrithSpawner> Utility::Spawner()
{
    return _spawner;
}

// The caller gets the shared list itself, not a copy. The next InitTODNames that finds a database
// replaces its contents, so iterators and references to single names must not be kept across that
// call.
const std::optional<std::vector<std::string>>& Utility::TimeOfDayNames()
{
    return *_timeOfDayNames;
}

const std::optional<std::vector<std::string>>& Utility::SpawnCategoryNames()
{
    return *_spawnCategoryNames;
}

const std::vector<std::string>& Utility::WeatherConditionNames()
{
    return *_weatherConditionNames;
}

const std::vector<std::string>& Utility::TextureNames()
{
    return *_textureNames;
}

Ref<BaseQuestManager> Utility::QuestManager()
{
    return _questManager;
}

const std::vector<std::string>& Utility::QuestNames()
{
    return *_questNames;
}

}  // namespace Quorvath
