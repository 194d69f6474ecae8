#pragma once

#include <cstdint>

#include "spawner/areas/spawn_area.h"

namespace Quorvath {

/// The tests and counts that the spawners of a level, areas and waves alike, meet before and around each spawn: the
/// chance value and the world's total, the cluster test, the elevation and slope limits, herds and pool preparation.
/// Each chance value taken here goes back exactly once: to the pool when no spawn holds it, or with its spawn or herd.
class SpawnLimits {
public:
    struct Range {
        float minElevation = 0;
        float maxElevation = 0;
        float minSlope = 0;
        float maxSlope = 0;
    };

    /// A chance value for the entry, when its probability, the pool and the world's total allow a spawn; 0 otherwise.
    static std::uint32_t TakeChance(const SpawnInfoData& entry);
    /// Hands back a value that no spawn came to hold.
    static void ReturnChance(std::uint32_t chance);

    /// An instance of the template is live within `range` of the point.
    static bool IsCrowded(const Ref<Object>& prefab, Vec3 point, float range);

    /// The entry's own limits where it overrides the world spawner's.
    static Range For(const SpawnInfoData& entry);
    /// A herd member's limits: the herd entry's elevation first, then the member's, then the world spawner's.
    static Range ForMember(const SpawnInfoData& herdEntry, const SpawnInfoData& member);

    /// Runs the world spawner's rules on the entry at a point and spawns it when they all pass.
    static bool TrySpawn(SpawnInfoData& entry, Vec3 point, const std::string& timeOfDay, bool ignorePlayerFOV,
                         const Range& range);

    /// Opens a herd that keeps the chance value for all its members.
    static std::uint32_t OpenHerd(std::uint32_t chance);
    /// Gives back the herd's chance value when not one member was placed.
    static void CloseHerd(std::uint32_t herdID, int placed);

    /// Prepares pools for the templates of an entry: its template, its herd's members or its variants.
    static void RegisterPools(const SpawnInfoData& entry);
    /// Prepares a pool for one template that the world spawner's caps do not size.
    static void RegisterPool(const Ref<Object>& prefab, int size);
};

}  // namespace Quorvath
