#pragma once

#include <string>
#include <vector>

#include "spawner/data/spawn_info_data.h"

namespace Quorvath {

/// The entries that may spawn while one time-of-day window is current.
struct SpawnListData {
    std::vector<SpawnInfoData> spawnInfoData;
    bool operator==(const SpawnListData&) const = default;
};

/// An entry spawned at a random distance between the two ranges around a fresh instance of the owning entry.
struct ProximitySpawnData {
    float minRange = 5;
    float maxRange = 30;
    SpawnInfoData spawnInfoData;
    bool operator==(const ProximitySpawnData&) const = default;
};

/// The proximity spawns of one entry.
struct ProximitySpawnsList {
    std::vector<ProximitySpawnData> proximitySpawns;
    bool operator==(const ProximitySpawnsList&) const = default;
};

/// A spawn category and the most live instances that it may have.
struct SpawnCategoryData {
    std::string categoryName;
    int maxSpawns = EldrithSpawnerTypes::DEFAULT_MAX_SPAWNS;
    bool operator==(const SpawnCategoryData&) const = default;
};

}  // namespace Quorvath
