/*
 * Turns a wanted position into one where an object can stand or fly. GetSpawnPos picks a random
 * point around the player, settles its height with a downward probe and refreshes _currentBiomes
 * for it. ValidateSpawnPos works on a finished request instead: it lifts the point into the air,
 * checks that nothing forbidden lies over it, or hands it to FindNavMeshPosition, depending on the
 * request and its ISpawnable. A refusal is reported through isValid alone, so callers must test
 * that flag before they use the returned vector.
 */
#include "platform/core/random.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "platform/scene/object.h"
#include "platform/terrain/terrain.h"
#include "spawner/biomes/biome_terrain.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawn_data.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

/// A terrain's own height is close enough to start the probe for the first surface from just above it.
constexpr float TerrainProbeHeight = 30;
constexpr float NavMeshSampleRadius = 2;
// Passed as both the minimum and the maximum range, so a retry is asked for at this one distance
// from the requested point.
constexpr float RetryDistance = 2;

}  // namespace

Vec3 EldrithSpawner::GetSpawnPos(float minRange, float maxRange)
{
    Vec3 position = Utility::GetRandomPos(minRange, maxRange, PlayerTransform()->Position(), _spawnMode, _spawnAxes);
    if (_spawnMode == SpawnMode::SpawnIn3D)
        position.y = GetYPos(position);
    // This runs last because the biomes are tested against the finished position, height included.
    // The result stays in _currentBiomes until the next query replaces it.
    QueryBiomes(position);
    return position;
}

// Over a terrain of height 12 the probe starts at 42, so a surface up to 30 above the ground can
// be found before the ground itself. Without a terrain the probe starts _raycastDistance above the
// given y.
float EldrithSpawner::GetYPos(Vec3 spawnPos)
{
    if (const Ref<Terrain> terrain = Utility::TerrainContaining(spawnPos, _useGeneratedTerrain))
        return GetAdjustedYPos({spawnPos.x, terrain->HeightAt(spawnPos), spawnPos.z}, TerrainProbeHeight);
    return GetAdjustedYPos(spawnPos, _raycastDistance);
}

float EldrithSpawner::GetAdjustedYPos(Vec3 position, float range)
{
    if (_spawnMode == SpawnMode::SpawnIn2D)
        return position.y;
    const Vec3 origin{position.x, position.y + range, position.z};
    const auto hit = Physics::Raycast(origin, -Owner().Up(), Physics::Unlimited, ~_navMeshIgnoreLayers);
    // A miss keeps the height that was passed in, which for GetYPos over a terrain is the
    // terrain's own height.
    if (!hit)
        return position.y;
    if (EldrithGlobal::IsLogging())
        DebugDraw::Ray(Owner().Position(), -Owner().Up() * hit->distance, Colors::Yellow);
    return hit->point.y;
}

float EldrithSpawner::GetTerrainYPos(Vec3 position)
{
    return GetTerrainYPos(position.x, position.y, position.z);
}

float EldrithSpawner::GetTerrainYPos(float x, float y, float z)
{
    if (const Ref<Terrain> terrain = Utility::TerrainContaining({x, y, z}, _useGeneratedTerrain))
        return terrain->HeightAt({x, y, z});
    // The zero returned below stands for "no terrain", and a caller cannot tell it from ground
    // that really lies at height zero.
    EldrithGlobal::DebugLogFormat(&Owner(), "Failed to GetTerrainYPos at {}, {}, {}", x, y, z);
    return 0;
}

void EldrithSpawner::QueryBiomes(Vec3 spawnPos)
{
    _currentBiomes.clear();
    // Generated terrain skips the biome list, so _currentBiomes stays empty there. Otherwise
    // overlapping biomes each add their name.
    if (!_useGeneratedTerrain) {
        for (const Ref<BiomeTerrain>& biome : _biomes) {
            if (biome && biome->IsInBiome(spawnPos))
                _currentBiomes.push_back(biome->BiomeName());
        }
    }
    if (_currentBiomes.empty())
        EldrithGlobal::DebugLogFormat(&Owner(), "NO BIOMES AT {},{}", spawnPos.x, spawnPos.z);
}

bool EldrithSpawner::IsPositionValid(Vec3 position, float range)
{
    // The layers that height probes skip are the ones that may not lie over a spawn.
    const LayerMask forbidden{_navMeshIgnoreLayers.bits ^ LayerMask::Of(Layers::IgnoreRaycast).bits};
    const Vec3 origin{position.x, position.y + range, position.z};
    const auto hit = Physics::Raycast(origin, -Owner().Up(), Physics::Unlimited, forbidden);
    if (!hit || hit->collider->isTrigger)
        return true;
    if (EldrithGlobal::IsLogging())
        DebugDraw::Ray(Owner().Position(), -Owner().Up() * hit->distance, Colors::Yellow);
    return false;
}

Vec3 EldrithSpawner::ValidateSpawnPos(const SpawnData& spawnData, bool& isValid)
{
    isValid = true;
    Vec3 position = spawnData.spawnPos;
    if (spawnData.ignoreRaycast && !spawnData.spawnInAir)
        return position;
    const Ref<ISpawnable> spawnable =
        spawnData.spawnPrefab ? spawnData.spawnPrefab->GetInChildren<ISpawnable>(Inactive::Include) : nullptr;

    // When the downward ray hits nothing, control drops to the checks below: the point is returned
    // unchanged, unless the spawnable needs the nav mesh.
    if (spawnData.spawnInAir) {
        const Vec3 origin{position.x, position.y + _raycastDistance, position.z};
        if (const auto hit = Physics::Raycast(origin, -WorldUp, Physics::Unlimited)) {
            const float altitude = Random().Range(spawnData.minAltitude, spawnData.maxAltitude + 1);
            return {hit->point.x, hit->point.y + altitude, hit->point.z};
        }
    } else if (spawnable && !spawnable->GetRequiresNavMesh()) {
        isValid = IsPositionValid(position, _raycastDistance);
        if (!isValid)
            return {};
        return {position.x, GetAdjustedYPos(position, _raycastDistance), position.z};
    }
    if (!spawnable || !spawnable->GetRequiresNavMesh())
        return position;
    return FindNavMeshPosition(spawnData, isValid);
}

Vec3 EldrithSpawner::FindNavMeshPosition(const SpawnData& spawnData, bool& isValid)
{
    const Vec3 start = spawnData.spawnPos;
    Vec3 position = start;
    for (int attempt = 0; attempt < VALIDATION_RETRIES; ++attempt) {
        if (const auto found = Navigation::NearestPoint(position, NavMeshSampleRadius)) {
            position = *found;
            if (IsPositionValid(position, _raycastDistance)) {
                isValid = true;
                return position;
            }
        }
        // Only the request's final refusal hands its chance value back, so a retry is only reported.
        EldrithGlobal::DebugLogFormat(
            &Owner(),
            "Failed to spawn {} Could not find valid spawn position at ({}, {}, {}). Retrying "
            "nearby position.",
            spawnData.spawnPrefab ? spawnData.spawnPrefab->Name() : "<null>", position.x, position.y, position.z);
        // Measured from the requested point and not from the last try, so repeated failures do not
        // drift away from it.
        position = Utility::GetRandomPos(RetryDistance, RetryDistance, start, _spawnMode, _spawnAxes);
    }
    isValid = false;
    return {};
}

}  // namespace Quorvath
