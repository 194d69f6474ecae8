/*
 * Sets up the scene's single spawner and keeps the registries through which spawners find each
 * other by GUID. OnCreate claims Instance and looks up the pool manager, clock, weather and quest
 * manager. OnStart then registers the pools, derives the spawn cap from the database, sizes the
 * placeholder stock and the chance pool by that cap, and starts the routines for time, weather and
 * spawning. Areas and wave spawners add and remove themselves in maps, with a separate lock for
 * changes to each collection.
 */
#include "spawner/world/eldrith_spawner.h"

#include <memory>

#include "platform/content/library.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/engine.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/biomes/biome_terrain.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/data/priorities.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawn_info_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/pools/object_pool.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/quests/base_quest_manager.h"
#include "spawner/spawned/spawnable_settings_object.h"
#include "spawner/utility/utility.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/weather/base_weather_system.h"
#include "spawner/world/spawn_region.h"
#include "spawner/world/spawn_validator.h"

namespace Quorvath {
namespace {

constexpr std::string_view PlaceholderResource = "SpawnPlaceholder";

/// The chance pool of one launch of the game.
struct ChancePool {
    std::unique_ptr<RandomValuePool> pool;
    // The value of launchCount when the pool was built; a different current value marks the pool
    // as belonging to an earlier launch.
    std::uint32_t launch = 0;
};

ChancePool chancePool;
Static<bool> quitting;

// An empty GUID and an unknown one both give an empty reference, so callers test the result.
// Looking up a string_view directly relies on the maps being declared with std::less<>.
template <class Registry>
typename Registry::mapped_type FindByGuid(const Registry& registry, std::string_view guid)
{
    const auto found = guid.empty() ? registry.end() : registry.find(guid);
    return found == registry.end() ? typename Registry::mapped_type() : found->second;
}

}  // namespace

REFLECT(EldrithSpawner, PRIORITY(SpawnerPriority::WorldSpawner),
        FIELDS(_EldrithSpawnerDatabase_, PoolManager, _spawnMode, _spawnAxes, _spawnRadius, _minimumSpawnRange,
               _clusterRange, _spawnRate, _maxSpawns, _useSpawnCircles, _spawnCircles, _defaultPopulationCap,
               _autoAddSpawnableInterface, _defaultSpawnAction, _spawnableSettings, _spawnValidator,
               _delaySpawnsOnStart, _spawnOutsidePlayerFOV, _despawnOutsidePlayerFOV, _minElevation, _maxElevation,
               _minSlopeAngle, _maxSlopeAngle, _useMeshTerrain, _autoDetectPlayer, _playerTag, _playerTransform,
               _timeSyncFrequency, _weatherSyncFrequency, _generateNavMesh, _cellDivisions, _navCheckRadius,
               _agentSlope, _agentHeight, _agentStepHeight, _generateNavMeshLinks, _linksPerCell, _linkActivatorTags,
               _navMeshIgnoreLayers, _raycastDistance, _disableBiomeSpawns, _disableAreaSpawns, Paused, CurrentTime,
               CurrentSnowStrength, CurrentWetness, CurrentTemperature, _biomes, GameTime, OnTimeSync, OnWeatherSync,
               _currentTOD, _currentBiomes, _weather, _useGeneratedTerrain, _spawnPlaceholderPrefab, _navMeshLinkPool,
               _sphereCastRadius, _sphereCastDistance, _questManager, Initializing),
        OPERATIONS(Database, SetDatabase, PlayerTransform, SetPlayerTransform, TotalSpawns, GetTotalSpawns,
                   GetPopulation, CanSpawn, Spawn, TrySpawn, Despawn, IsLive, SpawnPlaceholder, ReleasePlaceholder,
                   CreatePlaceholder, IncTotalSpawns, DecTotalSpawns, PopulationAdd, PopulationSubtract,
                   PopulationReached, AddHerd, CloseHerd, RegisterSpawnArea, UnregisterSpawnArea, RegisterWaveSpawner,
                   UnregisterWaveSpawner, GetSpawnAreaByGuid, GetWaveSpawnerByGuid, SwitchDatabase, UpdatePoolManager,
                   UpdateSpawnAreas, FetchNavMeshLink, ReleaseNavMeshLink, Angle, GetSpawnPos, GetYPos, GetAdjustedYPos,
                   QueryBiomes, IsPositionValid, SpawnIt, DoSyncTimeOfDay, IsCurrentTimeOfDay, IsInCurrentTimeOfDay,
                   RandomCurrentTimeOfDay, IsQuestStatusValid, IsWithinSeasonParameters, IsInCurrentWeatherConditions,
                   IsInSuppressionArea, CurrentTimeString, CurrentDateString, IsNavMeshLinkActivatorTag, GenerateSpawns,
                   SyncTimeOfDay, SyncWeatherSystem, Quit, RunOnStart, Quitting, SetQuitting, SpawnRadius,
                   MinimumSpawnRange, MaxSpawns),
        OVERLOAD(GetTerrainYPos, Vec3), OVERLOAD(GetTerrainYPos, float, float, float),
        OVERLOAD(FailSpawn, SpawnData, std::string_view), OVERLOAD(FailSpawn, SpawnInfoData, std::string_view),
        OVERLOAD(ValidateSpawnRules, SpawnInfoData, Vec3, std::string, bool, float, float, float, float, bool));

// Builds the pool on first use and replaces it when the launch count has changed. The replacement
// destroys the old pool, so a reference kept from an earlier launch would dangle.
RandomValuePool& EldrithSpawner::RandomValues()
{
    if (!chancePool.pool || chancePool.launch != launchCount) {
        chancePool.pool = std::make_unique<RandomValuePool>();
        chancePool.launch = launchCount;
    }
    return *chancePool.pool;
}

bool EldrithSpawner::Quitting()
{
    return *quitting;
}

void EldrithSpawner::SetQuitting(bool isQuitting)
{
    *quitting = isQuitting;
}

void EldrithSpawner::Quit()
{
    SetQuitting(true);
}

void EldrithSpawner::RunOnStart()
{
    // The flag is static and outlives any one spawner, so it is cleared here before the quit
    // callback can set it again.
    SetQuitting(false);
    Engine::Current().quitting.Add(&EldrithSpawner::Quit);
}

std::string EldrithSpawner::CurrentTimeString() const
{
    return Utility::BuildTimeString(CurrentTime);
}

std::string EldrithSpawner::CurrentDateString() const
{
    return GameTime ? Utility::BuildDateString(*GameTime) : std::string();
}

void EldrithSpawner::OnCreate()
{
    // The first spawner keeps Instance. A duplicate returns before it looks up or initializes
    // anything, and the matching test in OnStart keeps it idle until it is gone.
    if (Instance && Instance.Get() != this) {
        Destroy(Ref<Entity>(this));
        return;
    }
    Instance = this;
    // The class name is qualified because the member PoolManager hides it inside this class.
    PoolManager = Find<Quorvath::PoolManager>(Inactive::Include);
    _spawnPlaceholderPrefab = LoadResource<Object>(PlaceholderResource);
    GameTime = Find<BaseGameTime>(Inactive::Include);
    if (!GameTime)
        Log::Error("Eldrith Spawner Error: There is no time/sky object in the scene. Time of Day functionality will be "
                   "disabled.");
    _weather = Find<BaseWeatherSystem>(Inactive::Include);
    if (!_weather)
        Log::Warning("Eldrith Spawner Warning: There is no weather system object in the scene. Weather filters will be "
                     "disabled.");
    // Adds the layer to those chosen in the settings instead of replacing them.
    _navMeshIgnoreLayers = _navMeshIgnoreLayers | LayerMask::Of(Layers::IgnoreRaycast);
    for (const Ref<BiomeTerrain>& biome : _biomes) {
        if (biome)
            biome->Initialize();
    }
    _questManager = Find<BaseQuestManager>(Inactive::Include);
}

void EldrithSpawner::OnStart()
{
    // A second spawner is destroyed at the end of its first frame and must not start meanwhile.
    if (Instance.Get() != this)
        return;
    // The engine seeds the game's random numbers at launch, differently each time unless a seed is given, so the
    // spawner leaves them as they are: the same seed and script give the same city.
    Initializing = true;
    // Comes first because it may overwrite _maxSpawns, which both the placeholder stock and the
    // chance pool below are sized by.
    RegisterDatabasePools();
    ReportRadiusMistake();
    FindPlayer();
    if (_spawnOutsidePlayerFOV)
        StockPlaceholders();
    // A negative cap is raised to 0 before the cast; otherwise -1 would become 4294967295 values.
    RandomValues().GenerateValues(static_cast<std::uint32_t>(std::max(_maxSpawns, 0)));
    PreCheckSpawnerSetup();
    DoSyncTimeOfDay();
    Start("SyncTimeOfDay", SyncTimeOfDay());
    Start("SyncWeatherSystem", SyncWeatherSystem());
    Start("GenerateSpawns", GenerateSpawns());
    Initializing = false;
}

void EldrithSpawner::RegisterDatabasePools()
{
    // The regions' databases get their pools before the check below, so they are registered even
    // when the spawner has no database of its own.
    for (const Ref<SpawnRegion>& region : FindAll<SpawnRegion>(Inactive::Include))
        UpdatePoolManager(region->Database());
    if (!Database()) {
        Log::Error("EldrithSpawner Error: There is no database assigned.");
        return;
    }
    UpdatePoolManager(Database());
    // With a database the configured cap is discarded and becomes the sum over its categories:
    // caps of 20 and 30 give 50. Without one, the early return above leaves the setting as it was.
    _maxSpawns = 0;
    for (const SpawnCategoryData& category : Database()->spawnCategories)
        _maxSpawns += category.maxSpawns;
}

void EldrithSpawner::ReportRadiusMistake() const
{
    if (_spawnRadius < _minimumSpawnRange)
        Log::Error("EldrithSpawner Error: Your Spawn radius is smaller then your Minimum Spawn range. Nothing will "
                   "spawn.");
}

void EldrithSpawner::FindPlayer()
{
    // Tag and player are kept in step from either side. With detection on, the tag finds the
    // player, and a failed search keeps the one already assigned. With it off, the assigned object
    // supplies the tag.
    if (_autoDetectPlayer) {
        if (const Ref<Object> player = FindByTag(_playerTag))
            _playerTransform = player;
    } else if (_playerTransform) {
        _playerTag = _playerTransform->Tag();
    }
}

void EldrithSpawner::StockPlaceholders()
{
    const MonitorLock::Hold hold(_spawnPlaceholdersLock);
    for (int made = 0; made < _maxSpawns; ++made) {
        // A placeholder that could not be made is left out, so the stock may hold fewer than
        // _maxSpawns but no empty references.
        if (const Ref<Quorvath::SpawnPlaceholder> placeholder = CreatePlaceholder())
            _spawnPlaceholders.push_back(placeholder);
    }
}

void EldrithSpawner::PreCheckSpawnerSetup() const
{
    if (!Database()) {
        Log::Warning("EldrithSpawner has no database assigned. Nothing will spawn.");
        return;
    }
    const auto isOn = [](const Component& component) { return component.IsEnabled() && component.Owner().IsActive(); };
    // Biome spawn data alone is enough to avoid the warning. The searches below include inactive
    // objects, so isOn has to filter out those that are switched off.
    bool anySpawner = !Database()->biomeSpawnData.empty();
    for (const Ref<SpawnArea>& area : FindAll<SpawnArea>(Inactive::Include))
        anySpawner = anySpawner || isOn(*area);
    for (const Ref<WaveSpawner>& waves : FindAll<WaveSpawner>(Inactive::Include))
        anySpawner = anySpawner || isOn(*waves);
    if (!anySpawner)
        Log::Warning("EldrithSpawner detected that you have no active Spawners in your scene and no spawns are defined "
                     "for your Biomes. Nothing will spawn.");
}

// Registries.

void EldrithSpawner::RegisterSpawnArea(Ref<SpawnArea> spawnArea)
{
    if (!spawnArea)
        return;
    // A suppressing area goes into both the suppression list and the GUID map. The inner lock is
    // released at the end of this block, so the two locks are not held together here.
    if (spawnArea->SuppressBiomeSpawns()) {
        const MonitorLock::Hold hold(_suppressionAreasLock);
        if (Contains(_suppressionAreas, spawnArea))
            return;
        _suppressionAreas.push_back(spawnArea);
    }
    // The GUID has to exist before the insertion, since it is the key and FindByGuid finds nothing
    // for an empty one.
    if (spawnArea->GetGuid().empty())
        spawnArea->GenerateGuid();
    const MonitorLock::Hold hold(_spawnAreasLock);
    // An existing entry wins: registering again under the same GUID leaves the first area in
    // place.
    _spawnAreas.try_emplace(spawnArea->GetGuid(), spawnArea);
}

void EldrithSpawner::UnregisterSpawnArea(Ref<SpawnArea> spawnArea)
{
    if (!spawnArea)
        return;
    if (spawnArea->SuppressBiomeSpawns()) {
        const MonitorLock::Hold hold(_suppressionAreasLock);
        if (!Contains(_suppressionAreas, spawnArea))
            return;
        RemoveFirst(_suppressionAreas, spawnArea);
    }
    const MonitorLock::Hold hold(_spawnAreasLock);
    // Erasing a GUID that is not in the map does nothing.
    _spawnAreas.erase(spawnArea->GetGuid());
}

void EldrithSpawner::RegisterWaveSpawner(Ref<WaveSpawner> waveSpawner)
{
    if (!waveSpawner)
        return;
    if (waveSpawner->GetGuid().empty())
        waveSpawner->GenerateGuid();
    const MonitorLock::Hold hold(_waveSpawnersLock);
    // As with areas, the first wave spawner registered under a GUID stays.
    _waveSpawners.try_emplace(waveSpawner->GetGuid(), waveSpawner);
}

void EldrithSpawner::UnregisterWaveSpawner(Ref<WaveSpawner> waveSpawner)
{
    if (!waveSpawner)
        return;
    const MonitorLock::Hold hold(_waveSpawnersLock);
    _waveSpawners.erase(waveSpawner->GetGuid());
}

Ref<SpawnArea> EldrithSpawner::GetSpawnAreaByGuid(std::string_view guid) const
{
    return FindByGuid(_spawnAreas, guid);
}

Ref<WaveSpawner> EldrithSpawner::GetWaveSpawnerByGuid(std::string_view guid) const
{
    return FindByGuid(_waveSpawners, guid);
}

void EldrithSpawner::UpdateSpawnAreas(float elapsedTime)
{
    for (const auto& [guid, area] : _spawnAreas) {
        // The countdown stops at or just below zero: 0.3 seconds left minus 0.5 elapsed gives
        // -0.2, which later calls leave alone. Readers should therefore test for zero or less, not
        // for exactly zero.
        if (area && area->_secondsToReset > 0)
            area->_secondsToReset -= elapsedTime;
    }
    for (const auto& [guid, waves] : _waveSpawners) {
        if (waves)
            waves->SetSecondsElapsed(elapsedTime);
    }
}

// Navigation links, which the scene's bindings may use.

bool EldrithSpawner::IsNavMeshLinkActivatorTag(std::string_view tag) const
{
    return std::ranges::find(_linkActivatorTags, tag) != _linkActivatorTags.end();
}

Ref<Object> EldrithSpawner::FetchNavMeshLink()
{
    // Without a link pool the caller gets an empty reference, and ReleaseNavMeshLink likewise does
    // nothing.
    return _navMeshLinkPool ? _navMeshLinkPool->Fetch() : Ref<Object>();
}

void EldrithSpawner::ReleaseNavMeshLink(Ref<Object> navMeshLink)
{
    if (_navMeshLinkPool && navMeshLink)
        _navMeshLinkPool->Release(navMeshLink);
}

// Only the heights of the two points count; the horizontal distance comes from dist. A height
// difference of 1 over a distance of 1 gives 45 degrees, and a drop gives the same positive angle
// as a rise.
float EldrithSpawner::Angle(Vec3 a, Vec3 b, float dist) const
{
    const Vec3 rise(0, a.y - b.y, dist);
    // Equal heights at distance 0 give a zero vector, which cannot be normalized without dividing
    // by zero.
    if (glm::length(rise) == 0)
        return 0;
    // Rounding can push the dot product slightly past 1, where acos would return NaN; the clamp
    // prevents that.
    return Degrees(std::acos(std::clamp(glm::dot(glm::normalize(rise), WorldForward), -1.0f, 1.0f)));
}

}  // namespace Quorvath
