#pragma once

#include <optional>
#include <span>

#include "spawner/areas/spawn_area.h"

namespace Quorvath {

/// Where the spawners of a level, areas and waves alike, put their next spawn: in a ring, in a box, at a spawn point
/// or along a spline.
class SpawnPlacement {
public:
    /// What one spawner offers to place on.
    struct Source {
        EldrithSpawnerTypes::SpawningMethod method = EldrithSpawnerTypes::SpawningMethod::SpawnRadius;
        EldrithSpawnerTypes::SplinePositioning splinePositioning = EldrithSpawnerTypes::SplinePositioning::Start;
        /// The middle of the ring.
        Vec3 origin;
        /// Where a spawn point without a transform places.
        Vec3 fallback;
        float minimumSpawnRange = 0;
        float spawnRadius = 0;
        std::span<const Ref<SpawnAreaBounds>> bounds;
        std::span<const SpawnArea::SpawnPoint> points;
        Ref<BaseSpline> spline;
        /// The spline parameter between two distributed spawns.
        float splinePointSeparation = 0;
        /// Where distributed spline spawns start again from the first.
        int splineSlots = 0;
    };

    /// A chosen place. A spawn point also gives its rotation.
    struct Spot {
        Vec3 position;
        /// The middle around which herd members are spread.
        Vec3 centre;
        std::optional<Quat> pointRotation;
        /// The spawn point had no transform, so the fallback stands in.
        bool missingPoint = false;
    };

    /// The next spot; `index` walks the spawn points and the distributed spline positions.
    static Spot Next(const Source& source, int& index);

    /// A random point within `radius` of `centre`, on the ground in 3D.
    static Vec3 Scatter(Vec3 centre, float radius);
};

}  // namespace Quorvath
