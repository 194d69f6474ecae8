/*
 * Turns a spawner's settings into one position, choosing a helper by spawning method. Each helper
 * also returns a centre, and spawn points add their rotation. The walk's state is the caller's
 * index, which only spawn points and distributed splines move; the source itself is never changed.
 * Heights in 3D come from the world spawner for rings and boxes, while points and splines keep
 * their own.
 */
#include "spawner/areas/spawn_placement.h"

#include "platform/core/random.h"
#include "spawner/areas/base_spline.h"
#include "spawner/areas/spawn_area_bounds.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

namespace {

using SpawningMethod = EldrithSpawnerTypes::SpawningMethod;
using SplinePositioning = EldrithSpawnerTypes::SplinePositioning;
using SpawnMode = EldrithSpawnerTypes::SpawnMode;
using SpawnAxes = EldrithSpawnerTypes::SpawnAxes;

bool Is3D(const EldrithSpawner& spawner)
{
    return spawner._spawnMode == SpawnMode::SpawnIn3D;
}

/// The next index of a list walked in turn, back to the first after the last.
int Advance(int index, int count)
{
    return index + 1 >= count ? 0 : index + 1;
}

SpawnPlacement::Spot InRing(const SpawnPlacement::Source& source, EldrithSpawner& spawner)
{
    Vec3 position = Utility::GetRandomPos(source.minimumSpawnRange, source.spawnRadius, source.origin,
                                          spawner._spawnMode, spawner._spawnAxes);
    // The random draw settles x and z only; the height is looked up from the origin's level. In
    // other modes the draw is used as it comes.
    if (Is3D(spawner))
        position.y = spawner.GetYPos({position.x, source.origin.y, position.z});
    return {position, source.origin, {}, false};
}

SpawnPlacement::Spot InBox(const SpawnPlacement::Source& source, EldrithSpawner& spawner)
{
    if (source.bounds.empty())
        return {};
    const SpawnAreaBounds& box = *source.bounds[Random().Range(0, static_cast<int>(source.bounds.size()))];
    const Bounds bounds = box.bounds();
    // The draw has two components, and the mode and axes decide where they go. A draw of (3, 7)
    // becomes (3, 7, 0) for XY, (0, 3, 7) for YZ and (3, 0, 7) for XZ. In 3D it fills x and z, and
    // the height lookup starts from the bottom of the box.
    const Vec2 draw = Utility::GetRandomPosInBounds(bounds, spawner._spawnMode, spawner._spawnAxes);
    Vec3 position;
    if (Is3D(spawner)) {
        position = {draw.x, 0, draw.y};
        position.y = spawner.GetYPos({draw.x, box.min().y, draw.y});
    } else {
        switch (spawner._spawnAxes) {
        case SpawnAxes::XY: position = {draw.x, draw.y, 0}; break;
        case SpawnAxes::YZ: position = {0, draw.x, draw.y}; break;
        case SpawnAxes::XZ: position = {draw.x, 0, draw.y}; break;
        }
    }
    return {position, bounds.center, {}, false};
}

SpawnPlacement::Spot AtPoint(const SpawnPlacement::Source& source, EldrithSpawner& spawner, int& index)
{
    if (source.points.empty())
        return {};
    // The index lives with the caller and may not fit this list, for instance after the list was
    // shortened, so it restarts instead of reading past the end.
    if (index < 0 || index >= static_cast<int>(source.points.size()))
        index = 0;
    const SpawnArea::SpawnPoint& point = source.points[static_cast<std::size_t>(index)];
    // Stepping on before the transform test keeps a missing point from holding up the walk. With
    // four points, index 3 is followed by 0.
    index = Advance(index, static_cast<int>(source.points.size()));
    if (!point.transform)
        return {source.fallback, source.fallback, {}, true};
    const Vec3 centre = point.transform->Position();
    const Vec3 position =
        point.useRadius ? Utility::GetRandomPos(0, point.spawnRadius, centre, spawner._spawnMode, spawner._spawnAxes)
                        : centre;
    return {position, centre, point.transform->Rotation(), false};
}

SpawnPlacement::Spot OnSpline(const SpawnPlacement::Source& source, int& index)
{
    if (!source.spline)
        return {};
    Vec3 position;
    switch (source.splinePositioning) {
    case SplinePositioning::Start: position = source.spline->GetWorldPosition(0); break;
    case SplinePositioning::End: position = source.spline->GetWorldPosition(1); break;
    case SplinePositioning::Distribution:
        // Spline parameters run from 0 at the start to 1 at the end. A separation of 0.25 with 5
        // slots gives 0, 0.25, 0.5, 0.75 and 1, then 0 again.
        position = source.spline->GetWorldPosition(source.splinePointSeparation * static_cast<float>(index));
        index = Advance(index, source.splineSlots);
        break;
    }
    // Herds on a spline gather around the point drawn on it.
    return {position, position, {}, false};
}

}  // namespace

SpawnPlacement::Spot SpawnPlacement::Next(const Source& source, int& index)
{
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    switch (source.method) {
    case SpawningMethod::SpawnRadius: return InRing(source, spawner);
    case SpawningMethod::SpawnBounds: return InBox(source, spawner);
    case SpawningMethod::SpawnPoints: return AtPoint(source, spawner, index);
    case SpawningMethod::Spline: return OnSpline(source, index);
    }
    // Reached only by a method value that has no case above.
    return {};
}

Vec3 SpawnPlacement::Scatter(Vec3 centre, float radius)
{
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    // The inner range is 0, so unlike a ring with a minimum range, a member may land right at the
    // centre.
    Vec3 position = Utility::GetRandomPos(0, radius, centre, spawner._spawnMode, spawner._spawnAxes);
    position.y = spawner.GetYPos(position);
    return position;
}

}  // namespace Quorvath
