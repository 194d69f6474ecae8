/*
 * Decides where a spawner's objects appear and hands its settings to the helpers on manual points
 * and zones. NewPosition checks the places with HasPlaces, then branches on SpawnPosition to a
 * manual point, a terrain site or the scatter inherited from Refiller. The result is left in
 * objectPosition, which the batch code reads when it makes or revives an object. OnDrawMarkers
 * draws the same areas as spheres.
 */
#include "enemy_spawner/spawner_settings.h"
#include "enemy_spawner/zone_position.h"
#include "platform/core/random.h"
#include "platform/render/debug_draw.h"
#include "platform/terrain/terrain.h"

namespace Halvenpike {
namespace {

/// How far along x and z from a manual point an object may appear.
constexpr float ManualScatter = 3;

}  // namespace

void vSpawnerSettings::WatchManualPoints()
{
    for (const Ref<Object>& point : TransfornManualPositionSpawn) {
        if (!point)
            continue;
        point->Add<vManualPosition>([this](vManualPosition& watcher) {
            // The radius and the tag are handed over once, at the start, so a later change on the
            // spawner has to be passed on to the points as well.
            watcher.AIDetectPlayerRadius = AIDetectPlayerRadius;
            watcher.AISpawner = this;
            watcher.TagPlayer = TagPlayer;
        });
    }
}

void vSpawnerSettings::OpenZone(const vSpanerZone& row)
{
    const Ref<vZonePosition> zone = row.TransfornZonePositionSpawn->Add<vZonePosition>();
    zone->AISpawner = this;
    zone->Pool = Owner();
    zone->AIDetectPlayerRadius = AIDetectPlayerRadius;
    zone->DisableAIOnRadiusDetection = DisableAIOnRadiusDetection;
    zone->GenerateAIOnRadiusAreaSpawner = GenerateAIOnRadiusAreaSpawner;
    // A row can replace the common limit: with a MaxSpawn of 5 and a ZoneMaxSpawn of 8, the zone
    // gets 8 if the row's flag is set and 5 if not.
    zone->MaxSpawn = row.UseDifferentMaxSpawn ? row.ZoneMaxSpawn : MaxSpawn;
    zone->RandomMaxSpawner = RandomMaxSpawner;
    zone->minutes = minutes;
    zone->seconds = seconds;
    zone->AutomaticPositionSpawnRadius = row.ZoneRadius;
    zone->AIPrefab = row.AIPrefab;
    zone->TimeToFirtSpawn = TimeToFirtSpawn;
    zone->SecondsFistSpawn = SecondsFistSpawn;
    zone->SpawnType = SpawnType;
    zone->TagPlayer = TagPlayer;
    zone->UsePoolingsystem = UsePoolingsystem;
    zone->DeactivateGeneratorKillingBoss = row.DeactivateGeneratorKillingBossZone;
    // This must stay last, because InitZone may fill the pool at once, using the limit, radius,
    // group and owner assigned above.
    zone->InitZone();
}

bool vSpawnerSettings::HasPlaces()
{
    std::string_view lack;
    if (SpawnPosition == vPositionType::Manual) {
        // Null points are removed before the emptiness test, so the index drawn in
        // PlaceAtManualPoint cannot land on one. Automatic placement needs no list and passes with
        // no lack.
        std::erase(TransfornManualPositionSpawn, nullptr);
        if (TransfornManualPositionSpawn.empty())
            lack = "the list of manual points (TransfornManualPositionSpawn) is empty";
    } else if (SpawnPosition == vPositionType::TerrainBiome) {
        if (possibleTreeSites.empty())
            lack = "the list of terrain points (possibleTreeSites) is empty";
        else if (!TerrainData)
            lack = "the terrain (TerrainData) is missing";
    }
    if (!lack.empty())
        Report(lack);
    return lack.empty();
}

void vSpawnerSettings::NewPosition()
{
    // On failure objectPosition keeps its earlier value, and the caller's loop goes on with it.
    if (!HasPlaces())
        return;
    if (SpawnPosition == vPositionType::Manual)
        PlaceAtManualPoint();
    else if (SpawnPosition == vPositionType::TerrainBiome)
        PlaceOnTerrain();
    else
        Refiller::NewPosition();
}

// With three points the draw gives -1, 0, 1 or 2, and max turns -1 into 0, so the first point has
// two chances in four. The scatter is added towards positive x and z, from 0 to 3 on each axis.
void vSpawnerSettings::PlaceAtManualPoint()
{
    const float x = Random().Range(0.0f, ManualScatter);
    const float z = Random().Range(0.0f, ManualScatter);
    // The first point is drawn twice as often as each of the others.
    indexOfDestination = std::max(Random().Range(-1, Count(TransfornManualPositionSpawn)), 0);
    startingPosition = At(TransfornManualPositionSpawn, indexOfDestination)->Position();
    objectPosition = startingPosition + Vec3(x, DropHeight, z);
}

// The site is first moved to the navigation mesh, then its height is replaced by the terrain's at
// that spot. The limits are strict: with UseMinimumThresholdOnly and a lower limit of 10, a height
// of 12 is accepted and exactly 10 is rejected.
void vSpawnerSettings::PlaceOnTerrain()
{
    treeSite = OnNavMesh(At(possibleTreeSites, Random().Range(0, Count(possibleTreeSites))));
    objectPositionTerrain = TerrainData->HeightAt(treeSite);
    treeSite.y = objectPositionTerrain;
    // A rejected point leaves the position of the object before.
    if (placing == vPlacingSetting::UseAllMapHeight ||
        (placing == vPlacingSetting::UseMaximumThresholdOnly && treeSite.y < AttitudeToStopPlacing) ||
        (placing == vPlacingSetting::UseMinimumThresholdOnly && treeSite.y > AttitudeToStartPlacing))
        objectPosition = treeSite;
}

void vSpawnerSettings::OnDrawMarkers()
{
    const auto drawDetection = [this](const Object& center) {
        DebugDraw::Sphere(center.Position(), AIDetectPlayerRadius, AIDetectPlayerGizmoColor);
    };
    if (SpawnPosition == vPositionType::Manual) {
        for (const Ref<Object>& point : TransfornManualPositionSpawn)
            if (point)
                drawDetection(*point);
    } else if (HasZones()) {
        for (const std::optional<vSpanerZone>& row : ZoneToSpawn) {
            if (!row || !row->TransfornZonePositionSpawn)
                continue;
            drawDetection(*row->TransfornZonePositionSpawn);
            DebugDraw::Sphere(row->TransfornZonePositionSpawn->Position(), row->ZoneRadius, ZoneGizmoColor);
        }
    } else {
        drawDetection(Owner());
    }
    if (SpawnPosition == vPositionType::Automatic)
        DebugDraw::Sphere(Owner().Position(), AutomaticPositionSpawnRadius, RadiusGizmoColor);
}

}  // namespace Halvenpike
