#pragma once

#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "spawner/data/spawn_info_data.h"

namespace Quorvath {

/// A group of entries that spawn together around one point, with a member count drawn for each herd.
class SpawnerHerd : public Asset {
public:
    std::string herdName;
    std::vector<SpawnInfoData> herdPrefabs;
    int minPopulation = 0;
    int maxPopulation = 0;
    /// Members are placed within this distance of the herd's point.
    float spawnRadius = 0;
};

}  // namespace Quorvath
