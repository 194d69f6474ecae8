#pragma once

#include <string>
#include <vector>

#include "platform/core/math.h"
#include "spawner/data/spawn_data.h"

namespace Quorvath {

/// The animation state of one animator layer.
struct AnimLayerData {
    int hash = 0;
};

/// The state of a spawned AI beyond its spawn request, restored onto it.
struct ExtraAIData {
    Quat Rotation{1, 0, 0, 0};
    std::vector<Quorvath::AnimLayerData> AnimLayerData;
    int HealthValue = 0;
    std::vector<std::string> objectData;
};

/// The shape of one saved spawn. The world's population is not saved, so nothing writes or reads it.
struct SpawnSaveData {
    SpawnData spawnData;
    ExtraAIData extraAIData;
};

struct SpawnSaveDataList {
    std::vector<SpawnSaveData> spawnSaveData;
};

}  // namespace Quorvath
