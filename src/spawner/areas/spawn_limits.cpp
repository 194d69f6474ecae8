/*
 * Joins the area code to the world spawner and the pool manager, holding little logic and no state
 * of its own. A spawner first takes a chance value, then tests for crowding, and only then has the
 * world spawner validate the entry within its limits. Herds put an open and a close around their
 * members' tries, because one chance value serves them all. The pool functions prepare instances
 * per template ahead of spawning.
 */
#include "spawner/areas/spawn_limits.h"

#include "platform/scene/find.h"
#include "spawner/areas/spawn_placement.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

// A full world stops an entry unless both the caller's flag and the entry's own allow it through.
// The probability test also keeps zero and negative values from reaching the unsigned cast, where
// -1 would turn into a huge number.
RandomValuePool::Claim SpawnLimits::TakeChance(const SpawnInfoData& entry, bool honourIgnoreTotalSpawns)
{
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    const bool hasRoom =
        spawner.GetTotalSpawns("") < spawner.MaxSpawns() || (honourIgnoreTotalSpawns && entry.ignoreTotalSpawns);
    if (entry.probability < 1 || !hasRoom)
        return {};
    return EldrithSpawner::RandomValues().ClaimValue(static_cast<std::uint32_t>(entry.probability));
}

bool SpawnLimits::IsCrowded(const Ref<Object>& prefab, Vec3 point, float range)
{
    // Without a pool manager there are no instances to search, so no point counts as crowded.
    const Ref<PoolManager> pools = ScenePoolManager();
    return pools && pools->AnySpawnInRange(prefab, point, range);
}

SpawnLimits::Range SpawnLimits::For(const SpawnInfoData& entry)
{
    return EldrithSpawner::LimitsOf(entry, EldrithSpawner::Instance->DefaultLimits());
}

// Only elevation is taken over from the herd; slope stays with the member. A herd overriding to
// 100..200 beats a member's own 0..50, while the member's slope limits still apply.
SpawnLimits::Range SpawnLimits::ForMember(const SpawnInfoData& herdEntry, const SpawnInfoData& member)
{
    Range range = For(member);
    if (herdEntry.overrideElevation) {
        range.minElevation = herdEntry.minElevation;
        range.maxElevation = herdEntry.maxElevation;
    }
    return range;
}

bool SpawnLimits::TrySpawn(SpawnInfoData& entry, Vec3 point, const std::string& timeOfDay, bool ignorePlayerFOV,
                           const Range& range)
{
    constexpr bool isAreaSpawn = true;
    return EldrithSpawner::Instance->ValidateSpawnRules(entry, point, timeOfDay, ignorePlayerFOV, range.minElevation,
                                                        range.maxElevation, range.minSlopeAngle, range.maxSlopeAngle,
                                                        isAreaSpawn);
}

bool SpawnLimits::TrySpawnMember(const SpawnInfoData& herdEntry, SpawnInfoData& member, Vec3 centre,
                                 std::uint32_t herdID, const std::string& timeOfDay)
{
    const Vec3 point = SpawnPlacement::Scatter(centre, herdEntry.herd->spawnRadius);
    // The herd entry's rules are copied onto the member before validation, which is given the
    // member alone. They stay on it afterwards, so each try writes them anew.
    member.textureRules = herdEntry.textureRules;
    member.weatherRules = herdEntry.weatherRules;
    member.ignoreRaycast = herdEntry.ignoreRaycast;
    // The herd holds the chance value; a member holds none of its own.
    member.randomChance = RandomValuePool::NoValue;
    member.herdID = herdID;
    return TrySpawn(member, point, timeOfDay, herdEntry.ignorePlayerFOV || member.ignorePlayerFOV,
                    ForMember(herdEntry, member));
}

// Keep stops the claim from returning the value by itself, so an opened herd must be followed by
// CloseHerd even when every member was refused.
std::uint32_t SpawnLimits::OpenHerd(RandomValuePool::Claim& chance)
{
    return EldrithSpawner::Instance->AddHerd(chance.Keep());
}

void SpawnLimits::CloseHerd(std::uint32_t herdID)
{
    EldrithSpawner::Instance->CloseHerd(herdID);
}

SpawnData SpawnLimits::DirectRequest(const Ref<Object>& prefab, Vec3 position, Quat rotation)
{
    SpawnData request;
    request.spawnPrefab = prefab;
    request.spawnCategory = EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME;
    request.spawnPos = position;
    request.spawnRot = rotation;
    return request;
}

Ref<PoolManager> SpawnLimits::ScenePoolManager()
{
    return Find<PoolManager>();
}

void SpawnLimits::RegisterPools(PoolManager& pools, const SpawnInfoData& entry)
{
    const Ref<EldrithSpawnerDatabase> database = EldrithSpawner::Instance->Database();
    switch (entry.spawnType) {
    case EldrithSpawnerTypes::SpawnType::Prefab: RegisterPool(pools, entry.prefab, entry.populationCap); break;
    case EldrithSpawnerTypes::SpawnType::Herd:
        if (entry.herd)
            for (const SpawnInfoData& member : entry.herd->herdPrefabs)
                RegisterPool(pools, member.prefab, member.populationCap);
        break;
    case EldrithSpawnerTypes::SpawnType::Variants:
        // Every variant gets a pool of the full cap: three variants with a cap of 5 make three
        // pools of size 5. Pools of entries that are not reusable may grow instead.
        for (const Ref<Object>& variant : entry.prefabVariants)
            pools.AddPoolItem(variant, entry.populationCap, database, entry.reusable, !entry.reusable);
        break;
    }
}

void SpawnLimits::RegisterPool(PoolManager& pools, const Ref<Object>& prefab, int size)
{
    constexpr bool reusable = true;
    constexpr bool growCapacity = false;
    pools.AddPoolItem(prefab, size, EldrithSpawner::Instance->Database(), reusable, growCapacity);
}

}  // namespace Quorvath
