#pragma once

#include <cstdint>

#include "spawner/areas/spawn_area.h"
#include "spawner/data/spawn_data.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

class PoolManager;

/// The tests and counts that the spawners of a level, areas and waves alike, meet before and around each spawn: the
/// chance value and the world's total, the cluster test, the elevation and slope limits, herds and pool preparation.
/// Each chance value taken here goes back exactly once: at once when no spawn comes to hold it, otherwise with the
/// spawn, or with the herd that holds it for all its members.
class SpawnLimits {
public:
    using Range = EldrithSpawner::Limits;

    /// A chance value for the entry, when its probability, the world's total and the pool allow a spawn; it goes
    /// back by itself unless kept. Areas let an entry that ignores the total pass a full world; waves do not.
    static RandomValuePool::Claim TakeChance(const SpawnInfoData& entry, bool honourIgnoreTotalSpawns);

    /// An instance of the template is live within `range` of the point.
    static bool IsCrowded(const Ref<Object>& prefab, Vec3 point, float range);

    /// The entry's own limits where it overrides the world spawner's.
    static Range For(const SpawnInfoData& entry);
    /// A herd member's: the herd entry's elevation first, then the member's, then the world spawner's.
    static Range ForMember(const SpawnInfoData& herdEntry, const SpawnInfoData& member);

    /// Runs the world spawner's rules on the entry at a point, and spawns it when they all pass. The entry's chance
    /// value then goes with the spawn; on a refusal the rules have handed it back.
    static bool TrySpawn(SpawnInfoData& entry, Vec3 point, const std::string& timeOfDay, bool ignorePlayerFOV,
                         const Range& range);
    /// Places one member of a herd within the herd's radius of `centre`, under the herd entry's rules. The caller
    /// has written the member's links to its spawner.
    static bool TrySpawnMember(const SpawnInfoData& herdEntry, SpawnInfoData& member, Vec3 centre, std::uint32_t herdID,
                               const std::string& timeOfDay);

    /// Opens a herd that holds the chance value for all its members.
    static std::uint32_t OpenHerd(RandomValuePool::Claim& chance);
    /// Gives back the herd's chance value when not one member was placed.
    static void CloseHerd(std::uint32_t herdID);

    /// A request in the default category for a spawn that meets no rules, only the caps of the world spawner's Spawn.
    static SpawnData DirectRequest(const Ref<Object>& prefab, Vec3 position, Quat rotation);

    /// The scene's pool manager; empty when there is none.
    static Ref<PoolManager> ScenePoolManager();
    /// Prepares pools for the templates of an entry: its template, its herd's members or its variants.
    static void RegisterPools(PoolManager& pools, const SpawnInfoData& entry);
    /// Prepares a reusable pool of one template that does not grow.
    static void RegisterPool(PoolManager& pools, const Ref<Object>& prefab, int size);
};

}  // namespace Quorvath
