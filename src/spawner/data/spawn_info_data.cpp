/*
 * Checks a spawn entry's population cap and copies one entry onto another. The copy works in three
 * parts: templates and filter lists are each taken only when asked for, while the numbers are
 * taken on every call. What the copy does not name, such as the GUIDs, keeps this entry's value,
 * so its proximity spawns, keyed by `spawnGuid`, stay its own.
 */
#include "spawner/data/spawn_info_data.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/object.h"
#include "spawner/data/spawner_herd.h"

namespace Quorvath {

REFLECT(SpawnInfoData,
        FIELDS(spawnType, prefab, herd, spawnCategory, variantsName, prefabVariants, probability, populationCap,
               ignoreTotalSpawns, ignorePlayerFOV, reusable, minScale, maxScale, overrideElevation, minElevation,
               maxElevation, overrideSlopeAngle, minSlopeAngle, maxSlopeAngle, spawnInAir, minAltitude, maxAltitude,
               spawnRot, textureRules, weatherRules, seasonRules, globalSnowRules, questRules, proximityRules, disable,
               spawnGuid, spawnAreaGuid, waveSpawnerGuid, waveItemGuid, randomChance, herdID, markPersistent,
               ignoreRaycast));

namespace {

/// Appends a fresh copy of each rule, made by the rule's own copy.
template <class Rule>
void CopyRules(std::vector<Rule>& to, const std::vector<Rule>& from)
{
    // Clearing first makes the result a replacement rather than a merge, so `to` and `from` must
    // be different lists.
    to.clear();
    for (const Rule& rule : from)
        to.emplace_back().CopyFrom(rule);
}

}  // namespace

// Only checks and never clamps: with the limit of 1000, caps of 0 and 1000 pass, while -1 and 1001
// throw a `GameError`.
void SpawnInfoData::AfterLoad() const
{
    if (populationCap < 0 || populationCap > MostPopulation) {
        throw GameError(fmt::format("populationCap: expected a whole number from 0 to {}, found {}", MostPopulation,
                                    populationCap));
    }
}

void SpawnInfoData::CopyFrom(const SpawnInfoData& source, bool copyPrefabs, bool copyFilters)
{
    if (copyPrefabs) {
        // All three template sources are emptied before the switch, so an entry that turns from a
        // herd into a prefab keeps no stale herd. `source` must therefore be another entry.
        prefab = nullptr;
        herd = nullptr;
        prefabVariants.clear();
        spawnType = source.spawnType;
        switch (source.spawnType) {
        case EldrithSpawnerTypes::SpawnType::Prefab: prefab = source.prefab; break;
        case EldrithSpawnerTypes::SpawnType::Herd: herd = source.herd; break;
        // `prefab` stays null here, since for variants the spawn loops fill it in.
        case EldrithSpawnerTypes::SpawnType::Variants:
            variantsName = source.variantsName;
            prefabVariants = source.prefabVariants;
            break;
        }
    }
    if (copyFilters) {
        CopyRules(textureRules, source.textureRules);
        CopyRules(weatherRules, source.weatherRules);
        CopyRules(seasonRules, source.seasonRules);
        CopyRules(globalSnowRules, source.globalSnowRules);
        CopyRules(questRules, source.questRules);
        CopyRules(proximityRules, source.proximityRules);
    }
    probability = source.probability;
    populationCap = source.populationCap;
    ignoreTotalSpawns = source.ignoreTotalSpawns;
    ignorePlayerFOV = source.ignorePlayerFOV;
    reusable = source.reusable;
    minScale = source.minScale;
    maxScale = source.maxScale;
    overrideElevation = source.overrideElevation;
    minElevation = source.minElevation;
    maxElevation = source.maxElevation;
    overrideSlopeAngle = source.overrideSlopeAngle;
    minSlopeAngle = source.minSlopeAngle;
    maxSlopeAngle = source.maxSlopeAngle;
    spawnInAir = source.spawnInAir;
    minAltitude = source.minAltitude;
    maxAltitude = source.maxAltitude;
}

}  // namespace Quorvath
