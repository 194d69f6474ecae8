/*
 * Fills in the defaults that a spawner database needs and looks after its proximity spawns, which
 * are lists held in one dictionary under the owning entry's GUID. An empty GUID counts as no entry
 * throughout: reads find nothing and writes change nothing.
 */
#include "spawner/data/spawner_database.h"

#include <algorithm>

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BiomeSpawnData, FIELDS(biomeName, timeOfDaySpawns, disabled));
REFLECT(AreaData, FIELDS(areaName, timeOfDaySpawns));
REFLECT(EldrithSpawnerDatabase,
        FIELDS(version, author, description, timeOfDayData, biomeSpawnData, areaSpawnData, proximitySpawns,
               spawnCategories),
        OPERATIONS(Initialize, GetProximitySpawnsCount, AddProximitySpawn, RemoveProximitySpawn));

void EldrithSpawnerDatabase::Initialize()
{
    const auto hasCategory = [](const SpawnCategoryData& category) {
        return category.categoryName == EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME;
    };
    // The name alone decides, so an authored default category keeps its own cap and a second call
    // adds nothing.
    if (std::ranges::none_of(spawnCategories, hasCategory))
        spawnCategories.push_back(
            {std::string(EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME), EldrithSpawnerTypes::DEFAULT_MAX_SPAWNS});

    const auto isAnytime = [](const TimeOfDayData& window) {
        return window.timeOfDayName == EldrithSpawnerTypes::DEFAULT_TOD_NAME;
    };
    if (std::ranges::none_of(timeOfDayData, isAnytime))
        timeOfDayData.push_back({std::string(EldrithSpawnerTypes::DEFAULT_TOD_NAME), 0, TimeOfDayData::AllDayEndTime});
}

// The pointer leads into the dictionary itself, so edits through it are kept; it must not be used
// after `RemoveProximitySpawn` takes the last record.
std::vector<ProximitySpawnData>* EldrithSpawnerDatabase::GetProximitySpawns(std::string_view spawnGuid)
{
    ProximitySpawnsList* const list = spawnGuid.empty() ? nullptr : proximitySpawns.Find(std::string(spawnGuid));
    return list ? &list->proximitySpawns : nullptr;
}

int EldrithSpawnerDatabase::GetProximitySpawnsCount(std::string_view spawnGuid) const
{
    const ProximitySpawnsList* const list = spawnGuid.empty() ? nullptr : proximitySpawns.Find(std::string(spawnGuid));
    return list ? static_cast<int>(list->proximitySpawns.size()) : 0;
}

void EldrithSpawnerDatabase::AddProximitySpawn(std::string_view spawnGuid, const ProximitySpawnData& proximitySpawnData)
{
    // Indexing creates the list for a GUID seen for the first time; equal records are kept side by
    // side.
    if (!spawnGuid.empty())
        proximitySpawns[std::string(spawnGuid)].proximitySpawns.push_back(proximitySpawnData);
}

void EldrithSpawnerDatabase::RemoveProximitySpawn(std::string_view spawnGuid,
                                                  const ProximitySpawnData& proximitySpawnData)
{
    const auto found = spawnGuid.empty() ? proximitySpawns.end() : proximitySpawns.find(std::string(spawnGuid));
    if (found == proximitySpawns.end())
        return;
    std::vector<ProximitySpawnData>& list = found->second.proximitySpawns;
    // Equality covers both ranges and the whole entry; removing A from the records A, B, A leaves
    // B, A.
    if (const auto record = std::ranges::find(list, proximitySpawnData); record != list.end())
        list.erase(record);
    // `list` lives inside the entry erased here, so this must come last.
    if (list.empty())
        proximitySpawns.erase(found);
}

}  // namespace Quorvath
