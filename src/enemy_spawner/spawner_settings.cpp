/*
 * Runs a spawner from its start to its last wave. OnStart either hands the work to zones, after
 * which the spawner's own frame work is skipped, or prepares the countdown and the pool. On each
 * frame, CheckForRefill turns the spawned count into the ObjectDestroyed request, and the gates
 * run after it. A batch is sized by PlanBatch, filled by the Refiller methods and closed by
 * FinishBatch. ControlWave is both the number of waves started and the index of the next row in
 * Waves.
 */
#include "enemy_spawner/spawner_settings.h"

#include "enemy_spawner/drop_rate.h"
#include "enemy_spawner/object_pooling.h"
#include "platform/kits/character/ai/patrol_route.h"
#include "platform/reflect/reflect.h"
#include "platform/terrain/terrain.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(Halvenpike::vFsmAISpawner, FIELDS(GroupName, GroupToEdit, ClickHereSpawnerSettingsList, GroupAIs));
REFLECT(Halvenpike::vSpawnerSettings, BASE(Halvenpike::Refiller),
        FIELDS(SpawnPosition, TypeSpawn, KeepMaxSpawn, WaypointArea, DestroyGameObject, WavesSpawnerAmount, Waves,
               TextTime, TextWave, TransfornManualPositionSpawn, ZoneToSpawn, TerrainData, possibleTreeSites, placing,
               AttitudeToStartPlacing, AttitudeToStopPlacing, EnableLootsystem, table, collectionObject, onSpawn,
               onWaveStart, onWaveEnd, onPlayerEnterRadiusAreaSpawner, onPlayerExitRadiusAreaSpawner, onCreate,
               PoolingSpawnedList, ControlWave, Eject1, indexOfDestination, objectPositionTerrain, treeSite,
               AIDetectPlayerGizmoColor, RadiusGizmoColor, ZoneGizmoColor, IDPositionList, AISpawner, terrainPos,
               terrainData, LayersNames, mTerrainWidth, mTerrainLength, TextureToPutObjectOn, LayerPreview,
               itemListData, useFilter, filter),
        OPERATIONS(UpdateTimer, WriteTimer, PickLootDropFSMAIPrefabsWave, GetMaxIndexWave, PickNoFSMAIPrefabsWave));

}  // namespace Quorvath

namespace Halvenpike {
namespace {

constexpr float DefaultDetectionRadius = 80;
/// Long enough for a pool's dead to have left the scene.
constexpr int ShortestPooledCountdown = 10;

}  // namespace

vSpawnerSettings::vSpawnerSettings()
{
    // The field is inherited, and a constructor's initialiser list cannot name a base class's
    // field, so it is set in the body.
    AIDetectPlayerRadius = DefaultDetectionRadius;
}

void vSpawnerSettings::OnStart()
{
    startingPosition = Owner().Position();
    if (HasZones()) {
        for (const std::optional<vSpanerZone>& row : ZoneToSpawn)
            if (row && row->TransfornZonePositionSpawn)
                OpenZone(*row);
        return;
    }
    // A countdown with no minutes is raised to a floor: 3 seconds become 10 for a pool, while 1
    // minute and 3 seconds stay as they are.
    if (minutes <= 0)
        seconds = std::max(seconds, IsPooled() ? ShortestPooledCountdown : ShortestCountdown);
    // Terrain spawning does not depend on the player's distance, so the player counts as inside
    // from the start. Forcing the continuous type makes HasWaves false, and this must come before
    // CreatePool, which branches on it.
    if (SpawnPosition == vPositionType::TerrainBiome) {
        GenerateAIOnRadiusAreaSpawner = true;
        PlayerInArea = true;
        TypeSpawn = vSpawnerType::ContinuousSpawner;
    } else {
        for (const Ref<Text>& display : {TextWave, TextTime})
            if (display)
                display->SetText("");
        SetRespawnDistance();
    }
    if (SpawnPosition == vPositionType::Manual)
        WatchManualPoints();
    if (IsPooled())
        CreatePool();
}

void vSpawnerSettings::OnFrame()
{
    if (HasZones())
        return;
    if (SpawnPosition == vPositionType::Automatic)
        if (const Ref<Object> player = FindPlayer())
            Track(*player);
    RemoveDeadPooling();
    // This must precede the gates, because the terrain branch below reads the ObjectDestroyed that
    // it may set in the same frame.
    CheckForRefill();
    if (SpawnPosition != vPositionType::TerrainBiome)
        RunGates();
    else if (PlayerInArea && ObjectDestroyed)
        RunGatesAtAnyDistance();
}

void vSpawnerSettings::RemoveDeadPooling()
{
    ForgetTheDead();
    if (DisableAIOnRadiusDetection)
        if (const Ref<Object> player = FindPlayer())
            SwitchByDistance(*player);
}

void vSpawnerSettings::CheckForRefill()
{
    if (!HasWaves()) {
        // With KeepMaxSpawn and a MaxSpawn of 5, 4 spawned already ask for a refill. Random sizes
        // are excluded because they stay below MaxSpawn, which would keep the request raised
        // without end.
        if (spawned == 0 || (KeepMaxSpawn && !RandomMaxSpawner && spawned < MaxSpawn))
            ObjectDestroyed = true;
        return;
    }
    if (spawned != 0)
        return;
    if (ControlWave < WavesSpawnerAmount && MaxSpawn >= 1)
        ObjectDestroyed = true;
    // The wave test comes first, so Eject1 is not used up before the last wave. With 3 waves,
    // counts 0 to 2 ask for another batch and 3 fires the event, once.
    if (ControlWave == WavesSpawnerAmount && std::exchange(Eject1, false))
        onWaveEnd.Fire();
}

void vSpawnerSettings::incrementObjectsDestroyed()
{
    if (!HasZones())
        Refiller::incrementObjectsDestroyed();
}

void vSpawnerSettings::ShowCountdown()
{
    if (HasWaves())
        WriteTimer(m, s);
}

void vSpawnerSettings::WriteTimer(int minutesLeft, int secondsLeft)
{
    if (TextTime)
        TextTime->SetText(fmt::format("{}:{:02}", minutesLeft, secondsLeft));
}

void vSpawnerSettings::spawnObjects()
{
    if (!HasZones())
        Refiller::spawnObjects();
}

void vSpawnerSettings::CreatePool()
{
    if (!PlanBatch())
        return;
    FillPool();
    // The first fill of a pool counts as a wave although its objects come from AIPrefab:
    // ControlWave goes from 0 to 1, and the next batch reads row 1 of Waves.
    if (HasWaves())
        StartWave();
    else
        SpawnBossesOnce();
    FinishBatch();
}

void vSpawnerSettings::GetPooledObject()
{
    if (spawned >= MaxSpawn || !PlanBatch() || HasZones())
        return;
    if (HasWaves()) {
        // The enemies and bosses are made before StartWave, because it advances ControlWave and
        // WaveGroup would then return the next row's group.
        SpawnBatch(WaveGroup());
        SpawnBosses(WaveGroup());
        StartWave();
    } else {
        SpawnBatch(AIPrefab);
        SpawnBossesOnce();
    }
    FinishBatch();
}

bool vSpawnerSettings::PlanBatch()
{
    const bool lacksWave = HasWaves() && !HasIndex(Waves, ControlWave);
    if (lacksWave)
        Report("Waves has fewer rows than there are waves to run (WavesSpawnerAmount)");
    // Going back to Idle leaves the same state as a finished batch. The early return also guards
    // the row lookup below, which needs a valid ControlWave.
    if (lacksWave || !HasPlaces()) {
        ControlUpdate = Idle;
        return false;
    }
    const bool waveSetsBound = HasWaves() && At(Waves, ControlWave).UseDifferentMaxSpawn;
    ChooseCount(waveSetsBound ? At(Waves, ControlWave).ZoneMaxSpawn : MaxSpawn);
    return true;
}

void vSpawnerSettings::StartWave()
{
    // The count is raised before the event and the text, so listeners already see the new number
    // and the first wave is shown as "Wave 1".
    ++ControlWave;
    onWaveStart.Fire();
    if (TextWave)
        TextWave->SetText(fmt::format("Wave {}", ControlWave));
}

Ref<vGroupAI> vSpawnerSettings::WaveGroup() const
{
    return HasIndex(Waves, ControlWave) ? At(Waves, ControlWave).AIPrefab : nullptr;
}

int vSpawnerSettings::GetMaxIndexWave()
{
    return FallbackIndex(TemplatesOf(WaveGroup()));
}

void vSpawnerSettings::Watch(Object& object, bool isBoss)
{
    object.Add<vObjectPooling>([&](vObjectPooling& life) {
        life.AISpawner = this;
        life.Pool = Owner();
        life.Boss = isBoss;
        // A boss keeps the index of its wave's row, counted from 0, because StartWave has not yet
        // run when it is made.
        life.ControlWave = isBoss && HasWaves() ? ControlWave : 0;
    });
}

}  // namespace Halvenpike
