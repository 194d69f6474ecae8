#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/ref.h"
#include "spawner/data/rule_data.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

class Object;
class SpawnerHerd;

/// One authored spawn entry: what to spawn, how often, how many, where and under which rules.
struct SpawnInfoData {
    /// The chance value of a spawn whose value did not come from the chance pool.
    static constexpr std::uint32_t UnpooledChance = 999;

    EldrithSpawnerTypes::SpawnType spawnType = EldrithSpawnerTypes::SpawnType::Prefab;
    /// For a set of variants, the spawn loops write the variant of the spawn under way here.
    Ref<Object> prefab;
    Ref<SpawnerHerd> herd;
    std::string spawnCategory{EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME};
    std::string variantsName;
    std::vector<Ref<Object>> prefabVariants;
    /// In percent; 0 or less never spawns.
    int probability = 70;
    /// Most live instances of the template, and the size its pool starts with.
    int populationCap = 20;
    bool ignoreTotalSpawns = false;
    bool ignorePlayerFOV = false;
    /// Otherwise instances are destroyed at despawn and the pool grows instead.
    bool reusable = true;
    float minScale = 1;
    float maxScale = 1;
    bool overrideElevation = false;
    float minElevation = 0;
    float maxElevation = 1000;
    bool overrideSlopeAngle = false;
    float minSlopeAngle = 0;
    float maxSlopeAngle = 45;
    bool spawnInAir = false;
    float minAltitude = 10;
    float maxAltitude = 50;
    Quat spawnRot{1, 0, 0, 0};
    std::vector<TextureRuleData> textureRules;
    std::vector<WeatherRuleData> weatherRules;
    std::vector<SeasonRuleData> seasonRules;
    std::vector<GlobalSnowRuleData> globalSnowRules;
    std::vector<QuestRuleData> questRules;
    std::vector<ProximityRuleData> proximityRules;
    bool disable = false;
    /// The entry's identity, and the key of its proximity spawns.
    std::string spawnGuid;
    std::string spawnAreaGuid;
    std::string waveSpawnerGuid;
    std::string waveItemGuid;
    /// The chance value of the spawn under way: 0 for none, `UnpooledChance` for one from outside the pool.
    std::uint32_t randomChance = 0;
    /// The herd group of the spawn under way; 0 for none.
    std::uint32_t herdID = 0;
    /// Its instances run no despawn check, and a spawn area's reset leaves them.
    bool markPersistent = false;
    /// Unless in the air, the proposed position is used as it is, with no ground or navigation check.
    bool ignoreRaycast = false;

    /// Its pool makes this many at the start: far more would fill the memory before the first frame.
    static constexpr int MostPopulation = 1000;

    /// Refuses a cap below 0 or above `MostPopulation`.
    void AfterLoad() const;

    /// Makes this entry a copy of another for the authoring tools: its templates, its filters, or its numbers alone.
    void CopyFrom(const SpawnInfoData& source, bool copyPrefabs, bool copyFilters);

    bool operator==(const SpawnInfoData&) const = default;
};

}  // namespace Quorvath
