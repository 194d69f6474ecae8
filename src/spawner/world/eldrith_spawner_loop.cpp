/*
 * Runs the timed loop that picks a point around the player and tries to fill it from the biomes
 * and times of day in force. Each candidate biome yields one random entry, which must pass a
 * chance roll and the category cap before its placement rules are checked. Single entries go
 * straight to validation, while herds are placed over several frames and may then bring proximity
 * spawns. A rolled chance is borrowed from a shared pool, so paths that give up after the roll
 * must hand it back.
 */
#include "platform/core/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/object.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"
#include "spawner/world/spawn_validator.h"

namespace Quorvath {
namespace {

/// Herd members roll their own chance from 0 to 99 instead of taking a value from the pool.
constexpr int MemberChanceRange = 100;

}  // namespace

EldrithSpawner::Limits EldrithSpawner::LimitsOf(const SpawnInfoData& entry, const Limits& fallback)
{
    // Overrides are layered, and elevation and slope are replaced independently. If a herd sets
    // elevation 10 to 50 and a member overrides only the slope, the member keeps 10 to 50 and uses
    // its own slope range.
    Limits limits = fallback;
    if (entry.overrideElevation) {
        limits.minElevation = entry.minElevation;
        limits.maxElevation = entry.maxElevation;
    }
    if (entry.overrideSlopeAngle) {
        limits.minSlopeAngle = entry.minSlopeAngle;
        limits.maxSlopeAngle = entry.maxSlopeAngle;
    }
    return limits;
}

EldrithSpawner::Limits EldrithSpawner::DefaultLimits() const
{
    return {_minElevation, _maxElevation, _minSlopeAngle, _maxSlopeAngle};
}

bool EldrithSpawner::ValidateSpawnRules(SpawnInfoData& entry, Vec3 spawnPos, const std::string& tod,
                                        const Limits& limits)
{
    return ValidateSpawnRules(entry, spawnPos, tod, entry.ignorePlayerFOV, limits.minElevation, limits.maxElevation,
                              limits.minSlopeAngle, limits.maxSlopeAngle, false);
}

Routine EldrithSpawner::GenerateSpawns()
{
    co_await Seconds(_delaySpawnsOnStart);
    int ring = 0;
    while (true) {
        // Pausing or losing the database ends the routine instead of idling it; SwitchDatabase is
        // one way to start it again.
        if (Paused || !Database())
            co_return;
        if (_disableBiomeSpawns || !PlayerTransform()) {
            // Each turn of the loop must wait somewhere, or it would spin without giving the frame
            // back.
            co_await NextFrame();
            continue;
        }
        // SpawnRate is in attempts per second: a rate of 4 waits 0.25 seconds.
        co_await Seconds(1.0f / SpawnRate());
        // The player may have gone during the wait; the gate then idles until he is back.
        const int total = TotalSpawns();
        if (total >= _maxSpawns || !Database() || !PlayerTransform())
            continue;
        const Vec3 point = GetSpawnPos(RingMin(ring), RingMax(ring));
        // Successive points step outward ring by ring and wrap: with 4 rings, ring 3 is followed
        // by 0. The max keeps the modulo from dividing by zero when no rings are set.
        ring = (ring + 1) % std::max(_spawnCircles, 1);
        co_await SpawnAtPoint(point, total);
    }
}

float EldrithSpawner::RingWidth() const
{
    // With a radius of 100, a minimum range of 20 and 4 rings, the width is 20, so ring 0 covers
    // 20 to 40 and ring 3 covers 80 to 100.
    return (_spawnRadius - _minimumSpawnRange) / static_cast<float>(_spawnCircles);
}

float EldrithSpawner::RingMin(int ring) const
{
    return _useSpawnCircles ? _minimumSpawnRange + RingWidth() * static_cast<float>(ring) : _minimumSpawnRange;
}

float EldrithSpawner::RingMax(int ring) const
{
    return _useSpawnCircles ? RingMin(ring) + RingWidth() : _spawnRadius;
}

std::vector<EldrithSpawner::CandidateBiome> EldrithSpawner::CandidateBiomes() const
{
    std::vector<CandidateBiome> candidates;
    const std::vector<BiomeSpawnData>& biomes = Database()->biomeSpawnData;
    for (std::size_t index = 0; index < biomes.size(); ++index) {
        const BiomeSpawnData& biome = biomes[index];
        if (biome.disabled || !Contains(_currentBiomes, biome.biomeName))
            continue;
        // One list matching a current time of day is enough here. DrawEntry later draws a single
        // time, which may be one this biome has no list for.
        const bool hasCurrentList = std::ranges::any_of(
            biome.timeOfDaySpawns, [&](const auto& list) { return Contains(_currentTOD, list.first); });
        // Index and name are kept instead of a pointer, so FindBiomeSpawns can tell whether the
        // same biome still sits there after a wait.
        if (hasCurrentList)
            candidates.push_back({index, biome.biomeName});
    }
    return candidates;
}

Routine EldrithSpawner::SpawnAtPoint(Vec3 point, int total)
{
    // Each candidate is looked up again when its turn comes, since a herd's passes wait between frames.
    const std::vector<CandidateBiome> candidates = CandidateBiomes();
    if (_currentTOD.empty())
        EldrithGlobal::DebugLog(&Owner(), "No Time of Day Definitions qualify for spawns. Nothing will spawn.");

    bool viableSpawn = false;
    for (const CandidateBiome& candidate : candidates) {
        SpawnInfoData* entry = nullptr;
        std::string tod;
        if (!DrawEntry(candidate, entry, tod))
            continue;
        viableSpawn = true;
        std::uint32_t chance = 0;
        if (!PassesChance(*entry, point, chance))
            continue;
        if (entry->spawnType == EldrithSpawnerTypes::SpawnType::Herd) {
            // With a maximum of 100 and 95 already spawned, a herd with a minimum of 5 is let
            // through and one with a minimum of 6 is refused. An entry without a herd counts as 0
            // and goes on to PlaceHerd, which places nothing and closes the record.
            if (_maxSpawns >= total + (entry->herd ? entry->herd->minPopulation : 0)) {
                co_await PlaceHerd(*entry, point, tod, chance);
            } else {
                // No herd record has taken over the value yet, so it goes back with herd id 0.
                ReturnChance(chance, 0);
                FailSpawn(*entry, "spawning the herd would exceed max spawns");
            }
            continue;
        }
        // The chosen variant is written into the database entry itself and stays there until the
        // next draw replaces it.
        if (entry->spawnType == EldrithSpawnerTypes::SpawnType::Variants && !entry->prefabVariants.empty())
            entry->prefab = entry->prefabVariants[Random().Range(0, static_cast<int>(entry->prefabVariants.size()))];
        ClearLinks(*entry);
        entry->randomChance = chance;
        ValidateSpawnRules(*entry, point, tod, LimitsOf(*entry, DefaultLimits()));
    }
    if (!viableSpawn)
        EldrithGlobal::DebugLog(&Owner(), "No spawns for the available biomes for the proposed spawn position.");
}

bool EldrithSpawner::DrawEntry(const CandidateBiome& candidate, SpawnInfoData*& entry, std::string& tod)
{
    BiomeSpawnData* biome = FindBiomeSpawns(candidate);
    if (!biome)
        return false;
    tod = RandomCurrentTimeOfDay();
    const auto list = biome->timeOfDaySpawns.find(tod);
    if (list == biome->timeOfDaySpawns.end()) {
        EldrithGlobal::DebugLogFormat(&Owner(), "No spawns for the selected time of day. Selected Time of Day = {}",
                                      tod);
        return false;
    }
    std::vector<SpawnInfoData>& entries = list->second.spawnInfoData;
    if (entries.empty())
        return false;
    // The pointer leads into the database's own list, so what an earlier attempt left in the entry
    // is still there; the chance and herd id are cleared for that reason.
    entry = &entries[Random().Range(0, static_cast<int>(entries.size()))];
    entry->randomChance = 0;
    entry->herdID = 0;
    return true;
}

BiomeSpawnData* EldrithSpawner::FindBiomeSpawns(const CandidateBiome& candidate) const
{
    if (!Database() || candidate.index >= Database()->biomeSpawnData.size())
        return nullptr;
    BiomeSpawnData& biome = Database()->biomeSpawnData[candidate.index];
    return !biome.disabled && biome.biomeName == candidate.name ? &biome : nullptr;
}

bool EldrithSpawner::PassesChance(SpawnInfoData& entry, Vec3 point, std::uint32_t& chance)
{
    // A refusal here or by the distance check below is final: it skips both the roll and the
    // validator's later say.
    if (_spawnValidator && !_spawnValidator->PreValidateSpawn(entry))
        return false;
    if (PoolManager && PoolManager->AnySpawnInRange(entry.prefab, point, ClusterDistance(entry.populationCap)))
        return false;
    chance = 0;
    // Testing the probability first means an entry below 1 never borrows a value, and no negative
    // number reaches the unsigned cast.
    bool passes =
        entry.probability >= 1 && RandomValues().FindValue(static_cast<std::uint32_t>(entry.probability), chance);
    if (passes && !CanSpawn(entry.spawnCategory) && !entry.ignoreTotalSpawns) {
        // The roll succeeded but the category is full, so the borrowed value is returned and
        // zeroed to keep callers from returning it again.
        ReturnChance(chance, 0);
        chance = 0;
        passes = false;
    }
    // The validator can overturn a failed roll or a full category; both reach it as a Probability
    // failure. The spawn then goes ahead with whatever chance holds.
    if (!passes && _spawnValidator && _spawnValidator->PostValidateSpawn(entry, SpawnValidationFailure::Probability))
        passes = true;
    if (!passes)
        FailSpawn(entry, "random chance exceeded probability.");
    return passes;
}

float EldrithSpawner::ClusterDistance(int populationCap) const
{
    if (populationCap == 0)
        return Physics::Unlimited;
    // A higher cap lets spawns stand closer together: with a radius of 100 and a cluster range of
    // 0.5, a cap of 5 gives 10 and a cap of 10 gives 5. A cap of 0 is handled above, which avoids
    // the division.
    return _spawnRadius * _clusterRange / static_cast<float>(populationCap);
}

// The entry, point and time are taken by value because this routine sleeps between passes, and the
// database entry may change or vanish meanwhile.
Routine EldrithSpawner::PlaceHerd(SpawnInfoData herdEntry, Vec3 point, std::string tod, std::uint32_t chance)
{
    const std::uint32_t herdID = AddHerd(chance);
    const Ref<SpawnerHerd> herd = herdEntry.herd;
    // Marks the herd as unfinished so that SwitchDatabase can close it if the routine is stopped
    // between passes.
    formingHerd_ = herdID;
    int placed = 0;
    if (herd) {
        const Limits herdLimits = LimitsOf(herdEntry, DefaultLimits());
        const int desired = Random().Range(herd->minPopulation, herd->maxPopulation);
        // Bounding the passes as well as the placed count ends the loop when members keep failing.
        // If 5 are wanted and two passes place 2 each, the third is asked for just 1.
        for (int pass = 0; pass < desired && placed < desired; ++pass) {
            if (pass > 0)
                co_await NextFrame();
            if (herd)
                placed += PlaceHerdPass(*herd, herdEntry, herdLimits, herdID, point, tod, desired - placed);
        }
    }
    formingHerd_ = 0;
    // Proximity spawns are made once around the herd's point, not per member, and only if
    // something was placed. The database is checked again since it may have gone during the waits.
    if (placed > 0 && Database())
        GenerateProximitySpawns(Database()->GetProximitySpawns(herdEntry.spawnGuid), tod, point);
    // Closes at once if no member joined or is pending; otherwise this does nothing, and the last
    // member to leave closes the herd.
    CloseHerd(herdID);
}

int EldrithSpawner::PlaceHerdPass(SpawnerHerd& herd, const SpawnInfoData& rules, const Limits& herdLimits,
                                  std::uint32_t herdID, Vec3 point, const std::string& tod, int wanted)
{
    int placed = 0;
    for (SpawnInfoData& member : herd.herdPrefabs) {
        Vec3 position = Utility::GetRandomPos(0, herd.spawnRadius, point, _spawnMode, _spawnAxes);
        position.y = GetYPos(position);
        // Members live in the herd object and are edited in place, so the rules of the entry being
        // placed are copied over them on every pass.
        member.textureRules = rules.textureRules;
        member.weatherRules = rules.weatherRules;
        member.seasonRules = rules.seasonRules;
        member.questRules = rules.questRules;
        member.proximityRules = rules.proximityRules;
        ClearLinks(member);
        const int roll = Random().Range(0, MemberChanceRange);
        // A probability of 30 passes rolls 0 to 29, and one of 100 passes every roll.
        if (member.probability < 1 || roll >= member.probability)
            continue;
        // This is the member's own roll, not a pool value; the herd record holds the borrowed one
        // until CloseHerd returns it.
        member.randomChance = static_cast<std::uint32_t>(roll);
        member.herdID = herdID;
        if (ValidateSpawnRules(member, position, tod, LimitsOf(member, herdLimits)))
            ++placed;
        if (placed == wanted)
            break;
    }
    return placed;
}

void EldrithSpawner::ClearLinks(SpawnInfoData& entry)
{
    entry.spawnAreaGuid.clear();
    entry.waveSpawnerGuid.clear();
    entry.waveItemGuid.clear();
}

void EldrithSpawner::GenerateProximitySpawns(const std::vector<ProximitySpawnData>* proximitySpawns,
                                             const std::string& timeOfDay, Vec3 spawnPos)
{
    if (!proximitySpawns)
        return;
    // A copy, since each spawn may make proximity spawns of its own from the same list.
    std::vector<ProximitySpawnData> spawns = *proximitySpawns;
    for (ProximitySpawnData& proximity : spawns) {
        SpawnInfoData& entry = proximity.spawnInfoData;
        std::uint32_t chance = 0;
        // As in PassesChance, the probability is tested before the cast, but here the validator
        // has no chance to overturn a failure.
        if (entry.probability <= 0 || !RandomValues().FindValue(static_cast<std::uint32_t>(entry.probability), chance))
            continue;
        if (!CanSpawn(entry.spawnCategory) && !entry.ignoreTotalSpawns) {
            ReturnChance(chance, 0);
            continue;
        }
        const Vec3 position =
            Utility::GetRandomPos(proximity.minRange, proximity.maxRange, spawnPos, _spawnMode, _spawnAxes);
        ClearLinks(entry);
        entry.randomChance = chance;
        // Proximity spawns made by a herd do not join it, so each keeps its own borrowed chance.
        entry.herdID = 0;
        ValidateSpawnRules(entry, position, timeOfDay, LimitsOf(entry, DefaultLimits()));
    }
}

bool EldrithSpawner::SpawnIt(SpawnInfoData& spawnInfoData, Vec3 spawnPos, const std::string& tod, bool ignorePlayerFOV)
{
    if (_generateNavMesh) {
        // Nothing is spawned while this flag is set, so the chance is handed back here, along with
        // the herd id that tells whose it is.
        ReturnChance(spawnInfoData.randomChance, spawnInfoData.herdID);
        return false;
    }
    SpawnData request;
    request.spawnPrefab = spawnInfoData.prefab;
    request.spawnCategory = spawnInfoData.spawnCategory;
    request.spawnPos = spawnPos;
    request.spawnRot = spawnInfoData.spawnRot;
    request.populationCap = spawnInfoData.populationCap;
    request.ignoreTotalSpawns = spawnInfoData.ignoreTotalSpawns;
    request.ignorePlayerFOV = ignorePlayerFOV;
    request.timeOfDay = tod;
    request.minScale = spawnInfoData.minScale;
    request.maxScale = spawnInfoData.maxScale;
    // Without a prefab there is no scale to read, so a neutral scale of 1 is used.
    request.origScale = spawnInfoData.prefab ? spawnInfoData.prefab->LocalScale() : Vec3(1, 1, 1);
    request.weatherRules = spawnInfoData.weatherRules;
    request.seasonRules = spawnInfoData.seasonRules;
    request.questRules = spawnInfoData.questRules;
    request.spawnGuid = spawnInfoData.spawnGuid;
    request.spawnAreaGuid = spawnInfoData.spawnAreaGuid;
    request.waveSpawnerGuid = spawnInfoData.waveSpawnerGuid;
    request.waveItemGuid = spawnInfoData.waveItemGuid;
    request.spawnInAir = spawnInfoData.spawnInAir;
    request.minAltitude = spawnInfoData.minAltitude;
    request.maxAltitude = spawnInfoData.maxAltitude;
    request.randomChance = spawnInfoData.randomChance;
    request.herdID = spawnInfoData.herdID;
    request.markPersistent = spawnInfoData.markPersistent;
    request.ignoreRaycast = spawnInfoData.ignoreRaycast;
    // The caller learns just whether TrySpawn gave back something that tests true, not what it
    // was.
    return static_cast<bool>(TrySpawn(request));
}

}  // namespace Quorvath
