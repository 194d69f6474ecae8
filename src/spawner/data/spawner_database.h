#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/asset.h"
#include "spawner/data/dictionaries.h"
#include "spawner/data/time_of_day_data.h"

namespace Quorvath {

/// The spawn lists of one biome, one list a time-of-day window.
struct BiomeSpawnData {
    std::string biomeName;
    TimeOfDaySpawnsDictionary timeOfDaySpawns;
    /// Its lists are skipped.
    bool disabled = false;
};

/// The spawn lists of one named spawn area, one list a time-of-day window.
struct AreaData {
    std::string areaName;
    TimeOfDaySpawnsDictionary timeOfDaySpawns;
};

/// What a world spawner may spawn: time-of-day windows, spawn lists by biome and by area, proximity spawns and
/// spawn categories. Its name names its pools' category.
class EldrithSpawnerDatabase : public Asset {
public:
    std::string version;
    std::string author;
    std::string description;
    std::vector<TimeOfDayData> timeOfDayData;
    std::vector<BiomeSpawnData> biomeSpawnData;
    std::vector<AreaData> areaSpawnData;
    /// Keyed by the owning entry's `spawnGuid`.
    ProximitySpawnsDictionary proximitySpawns;
    std::vector<SpawnCategoryData> spawnCategories;

    /// Adds the "Default" category and the "Anytime" window where they are missing, and changes nothing else.
    void Initialize();

    /// The proximity spawns of an entry, or null when it has none.
    std::vector<ProximitySpawnData>* GetProximitySpawns(std::string_view spawnGuid);
    int GetProximitySpawnsCount(std::string_view spawnGuid) const;
    void AddProximitySpawn(std::string_view spawnGuid, const ProximitySpawnData& proximitySpawnData);
    /// Removes the first equal record, and the entry's key with its last one.
    void RemoveProximitySpawn(std::string_view spawnGuid, const ProximitySpawnData& proximitySpawnData);
};

}  // namespace Quorvath
