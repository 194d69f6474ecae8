#pragma once

#include <string>

#include "platform/reflect/ref.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

class Collider;
class Object;

/// Passes or refuses a spawn by the weight of one terrain texture layer at the spawn point.
struct TextureRuleData {
    int textureIndex = 0;
    EldrithSpawnerTypes::FilterRule textureRule = EldrithSpawnerTypes::FilterRule::Include;
    /// The weight that the layer must reach.
    float threshold = 0.5f;

    void CopyFrom(const TextureRuleData& source) { *this = source; }
    bool operator==(const TextureRuleData&) const = default;
};

/// Passes or refuses a spawn by the temperature, rain or snow.
struct WeatherRuleData {
    EldrithSpawnerTypes::WeatherCondition weatherCondition = EldrithSpawnerTypes::WeatherCondition::Temperature;
    EldrithSpawnerTypes::FilterRule weatherRule = EldrithSpawnerTypes::FilterRule::Include;
    /// The strength of rain or snow.
    float threshold = 0.5f;
    float minTemperature = -50;
    float maxTemperature = 100;

    void CopyFrom(const WeatherRuleData& source) { *this = source; }
    bool operator==(const WeatherRuleData&) const = default;
};

/// Passes or refuses a spawn by the season.
struct SeasonRuleData {
    EldrithSpawnerTypes::Season season = EldrithSpawnerTypes::Season::Spring;
    EldrithSpawnerTypes::FilterRule seasonRule = EldrithSpawnerTypes::FilterRule::Include;

    void CopyFrom(const SeasonRuleData& source) { *this = source; }
    bool operator==(const SeasonRuleData&) const = default;
};

/// Passes or refuses a spawn by the snow cover.
struct GlobalSnowRuleData {
    EldrithSpawnerTypes::FilterRule filterRule = EldrithSpawnerTypes::FilterRule::Include;
    float threshold = 0.5f;

    void CopyFrom(const GlobalSnowRuleData& source) { *this = source; }
    bool operator==(const GlobalSnowRuleData&) const = default;
};

/// Passes or refuses a spawn by the state of a quest.
struct QuestRuleData {
    std::string questName;
    EldrithSpawnerTypes::FilterRule questRule = EldrithSpawnerTypes::FilterRule::Include;

    void CopyFrom(const QuestRuleData& source) { *this = source; }
    bool operator==(const QuestRuleData&) const = default;
};

/// Passes or refuses a spawn by whether a live instance of a template is near.
struct ProximityRuleData {
    Ref<Object> spawnPrefab;
    EldrithSpawnerTypes::FilterRule proximityRule = EldrithSpawnerTypes::FilterRule::Include;
    float range = 15;

    void CopyFrom(const ProximityRuleData& source) { *this = source; }
    bool operator==(const ProximityRuleData&) const = default;
};

/// Places a biome by a collider's volume.
struct VolumeRuleData {
    EldrithSpawnerTypes::FilterRule filterRule = EldrithSpawnerTypes::FilterRule::Include;
    Ref<Collider> volume;
    float depth = 0;
    bool operator==(const VolumeRuleData&) const = default;
};

/// Places a biome by the layer of what lies under the point.
struct LayerRuleData {
    EldrithSpawnerTypes::FilterRule filterRule = EldrithSpawnerTypes::FilterRule::Include;
    std::string layerName;
    bool operator==(const LayerRuleData&) const = default;
};

}  // namespace Quorvath
