#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/ref.h"
#include "spawner/data/rule_data.h"

namespace Quorvath {

class Object;

/// One spawn request, made fresh for every spawn and handed to the world spawner. Its rule lists are the entry's own.
struct SpawnData {
    Ref<Object> spawnPrefab;
    std::string spawnCategory;
    Vec3 spawnPos{0, 0, 0};
    Quat spawnRot{1, 0, 0, 0};
    int populationCap = 0;
    bool ignoreTotalSpawns = false;
    bool ignorePlayerFOV = false;
    /// The window under which the spawn was chosen.
    std::string timeOfDay;
    float minScale = 1;
    float maxScale = 1;
    /// The template's own local scale.
    Vec3 origScale{1, 1, 1};
    std::vector<WeatherRuleData> weatherRules;
    std::vector<SeasonRuleData> seasonRules;
    std::vector<QuestRuleData> questRules;
    std::string spawnGuid;
    std::string spawnAreaGuid;
    std::string waveSpawnerGuid;
    std::string waveItemGuid;
    bool spawnInAir = false;
    float minAltitude = 0;
    float maxAltitude = 50;
    std::uint32_t randomChance = 0;
    std::uint32_t herdID = 0;
    bool markPersistent = false;
    bool ignoreRaycast = false;
};

}  // namespace Quorvath
