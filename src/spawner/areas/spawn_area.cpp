/*
 * Runs a local spawn area from arming its trigger, through starting a wave, to resetting for the
 * next one. OnCreate picks the spawn lists, and each time sync switches the collider by whether
 * those lists hold something that may spawn now. A player who enters leads to PerformTrigger,
 * which starts the GenerateSpawns routine; leaving, a countdown or a direct call leads to
 * ResetTrigger, which clears the counts, despawns the wave and rearms. `_totalResets` sets both
 * the repeat limit and the wave number that brings the boss. The world spawner must exist before
 * an area is created.
 */
#include "spawner/areas/spawn_area.h"

#include "platform/core/random.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/base_spline.h"
#include "spawner/areas/flex_collider.h"
#include "spawner/areas/spawn_area_bounds.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/spawn_data.h"
#include "spawner/data/spawner_database.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT_ENUM(SpawnArea::ResetKind, OutOfRange, GameTimeDuration, RealtimeDuration, Elimination);
REFLECT_ENUM(SpawnArea::ResetRepeatKind, Unlimited, UserDefined);
REFLECT(SpawnArea::SpawnPoint, FIELDS(transform, useRadius, spawnRadius));
REFLECT(SpawnArea,
        FIELDS(_areaName, _useLocalSpawnData, _timeOfDaySpawns, _overrideTriggerRadius, _triggerRadius, _manualTrigger,
               _spawningMethod, _splinePositioning, _spawnRadius, _minimumSpawnRange, _clusterRange, _spawnAreaBounds,
               _spawnPoints, _conformRotation, _conformPosition, _spline, _maxSpawns, _delaySpawns,
               _suppressBiomeSpawns, _suppressionRadius, _distributeHerdsFromCenter, _markSpawnsAsPersistent,
               _spawnInterval, _resetArea, _resetType, _resetDuration, _autoTriggerOnReset, _minChangeMaxSpawns,
               _maxChangeMaxSpawns, _resetRepeatType, _maxResets, _spawnBoss, _spawnBossOnWaveNumber, _bossPrefab,
               _bossSpawnPoint, _onTriggeredEventHandler, _onStartSpawningEventHandler, _onSpawningCompleteEventHandler,
               _onWaveCompleteEventHandler, _onSpawnBossEventHandler, _collider, _isTriggered, _secondsToReset,
               _totalResets, _objectGuid, _enabled, _isValid, _totalSpawns, _spawnPointIndex, _spawnsInWave,
               _spawningComplete, _spawnsDead, _splineLength, _splinePointSeparation, _is3D),
        PROPERTY(SuppressBiomeSpawns, SuppressBiomeSpawns, SetSuppressBiomeSpawns),
        OPERATIONS(PerformTrigger, ResetTrigger, ChangeArea, SpawnBoss, EnableDisableArea, IsAreaEnabled,
                   IsValidToSpawn, SpawnDied, SpawnAdded, TotalSpawned, SpawnMaxReached, IncSpawnTotal, DecSpawnTotal,
                   ResetSpawns, SetSecondsElapsed, SetSecondsToReset, SetTotalResets, PrepareReset, GenerateGuid,
                   GetGuid, SetGuid, SuppressBiomeSpawns, SetSuppressBiomeSpawns, WaveNumber));

namespace {

/// The length of the clock's day when the scene has no clock.
constexpr float DefaultDayLengthInMinutes = 24;
constexpr float MinutesPerDay = 24 * 60;
constexpr float SecondsPerHour = 60 * 60;

// Gives a pointer into the database's own list, so it holds only while that entry stays in place.
// The first match wins when names repeat, and null stands for a missing database as well as an
// unknown name.
AreaData* FindArea(const std::string& areaName)
{
    const Ref<EldrithSpawnerDatabase> database = EldrithSpawner::Instance->Database();
    if (!database)
        return nullptr;
    for (AreaData& area : database->areaSpawnData)
        if (area.areaName == areaName)
            return &area;
    return nullptr;
}

void ReportMissingArea(const std::string& areaName)
{
    Log::Error("Area '{}' does not exist in the Eldrith Spawner Database.", areaName);
}

}  // namespace

void SpawnArea::OnCreate()
{
    Owner().SetLayer(Layers::IgnoreRaycast);
    // Must be set before CreateTrigger, which uses it to choose between sphere and circle.
    _is3D = EldrithSpawner::Instance->_spawnMode == EldrithSpawnerTypes::SpawnMode::SpawnIn3D;
    if (!_manualTrigger)
        CreateTrigger();
    RegisterPools();
    FindAreaData();
    if (_spline) {
        _splineLength = _spline->GetLength();
        // The spacing is a fraction of the whole spline: 10 spawns give 0.1. The floor of 1 keeps
        // a `_maxSpawns` of 0 from dividing by zero.
        _splinePointSeparation = 1.0f / static_cast<float>(std::max(_maxSpawns, 1));
    }
}

void SpawnArea::CreateTrigger()
{
    _collider = Owner().Add<FlexCollider>();
    _collider->CreateCollider(_is3D);
    _collider->SetRadius(_overrideTriggerRadius ? _triggerRadius : EldrithSpawner::Instance->SpawnRadius());
    _collider->SetTrigger(true);
    // The time sync arms it once there is something to spawn.
    _collider->SetColliderEnabled(false);
}

void SpawnArea::RegisterPools()
{
    const Ref<PoolManager> pools = SpawnLimits::ScenePoolManager();
    if (!pools)
        return;
    // Comes before the local data check, because the boss belongs to the area itself, whichever
    // lists it uses.
    SpawnLimits::RegisterPool(*pools, _bossPrefab, EldrithSpawner::Instance->DefaultPopulationCap());
    if (!_useLocalSpawnData)
        return;
    for (const auto& [timeOfDay, list] : _timeOfDaySpawns)
        for (const SpawnInfoData& entry : list.spawnInfoData)
            SpawnLimits::RegisterPools(*pools, entry);
}

void SpawnArea::FindAreaData()
{
    if (_useLocalSpawnData) {
        _spawnsDictionary = &_timeOfDaySpawns;
        return;
    }
    _areaData = FindArea(_areaName);
    // Null when the name is unknown, which IsValidToSpawn takes as nothing to spawn.
    _spawnsDictionary = _areaData ? &_areaData->timeOfDaySpawns : nullptr;
}

void SpawnArea::OnStart()
{
    if (_spawnRadius < _minimumSpawnRange)
        Log::Error("SpawnArea [{}] Error: Your Spawn radius is smaller then your Minimum Spawn range. Nothing will "
                   "spawn.",
                   _areaName);
    // OnTriggerEnter refuses to start a wave while this is false; a direct PerformTrigger does not
    // look at it.
    _isValid = _useLocalSpawnData || _areaData;
    if (!_isValid)
        ReportMissingArea(_areaName);
}

void SpawnArea::OnEnable()
{
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    spawner.RegisterSpawnArea(*this);
    spawner.OnTimeSync.Add(this, &SpawnArea::OnTimeSync);
}

void SpawnArea::OnDisable()
{
    // The spawner may already be gone when the scene unloads.
    if (!EldrithSpawner::Instance)
        return;
    EldrithSpawner::Instance->OnTimeSync.Remove(this, &SpawnArea::OnTimeSync);
    EldrithSpawner::Instance->UnregisterSpawnArea(*this);
}

void SpawnArea::OnTimeSync()
{
    if (_collider)
        _collider->SetColliderEnabled(IsValidToSpawn());
}

// One entry that passes both the time and the weather test is enough, and empty lists count as
// nothing to spawn. The weather test is given the area's own height.
bool SpawnArea::IsValidToSpawn()
{
    if (!_spawnsDictionary)
        return false;
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    const float height = Owner().Position().y;
    for (const auto& [timeOfDay, list] : *_spawnsDictionary) {
        if (!spawner.IsInCurrentTimeOfDay(timeOfDay))
            continue;
        for (const SpawnInfoData& entry : list.spawnInfoData)
            if (spawner.IsInCurrentWeatherConditions(entry.weatherRules, height))
                return true;
    }
    return false;
}

void SpawnArea::OnTriggerEnter(Collider& other)
{
    // `_isTriggered` keeps a player who leaves and comes back from starting a second wave before a
    // reset has cleared it.
    if (!_manualTrigger && !_isTriggered && _isValid && other.Owner().HasTag(EldrithSpawner::Instance->PlayerTag()))
        PerformTrigger();
}

void SpawnArea::OnTriggerExit(Collider& other)
{
    // A 2D world has no leave event, so its areas never reset on leaving.
    if (!_is3D || _manualTrigger || !other.Owner().HasTag(EldrithSpawner::Instance->PlayerTag()))
        return;
    if (_resetArea && _resetType == ResetKind::OutOfRange)
        ResetTrigger();
}

void SpawnArea::PerformTrigger()
{
    EldrithGlobal::DebugLog(&Owner(), "Spawn Area PerformTrigger");
    _isTriggered = true;
    // The countdown of the timed kinds begins at the trigger, not when the wave is complete.
    if (_resetArea && (_resetType == ResetKind::GameTimeDuration || _resetType == ResetKind::RealtimeDuration))
        PrepareReset(_resetDuration);
    _onTriggeredEventHandler.Fire();
    Start("GenerateSpawns", GenerateSpawns());
}

void SpawnArea::PrepareReset(float duration)
{
    if (_resetType != ResetKind::GameTimeDuration) {
        _secondsToReset = duration;
        return;
    }
    // Game hours become real seconds by the speed of the clock's day: with a day of 24 minutes, 1
    // hour is 1 * 3600 * (24 / 1440) = 60 seconds.
    const Ref<BaseGameTime> clock = EldrithSpawner::Instance->GameTime;
    const float dayLength = clock ? clock->DayLengthInMinutes() : DefaultDayLengthInMinutes;
    _secondsToReset = duration * SecondsPerHour * (dayLength / MinutesPerDay);
}

void SpawnArea::OnPhysicsStep()
{
    // A value of 0 or less means that no countdown is pending, so a finished one does not fire
    // again on the next step.
    if (!_resetArea || _secondsToReset <= 0)
        return;
    _secondsToReset -= Time::Delta();
    // A countdown that lands exactly on 0 resets too, or it would never fire.
    if (_secondsToReset <= 0)
        ResetTrigger();
}

void SpawnArea::SetSecondsElapsed(float seconds)
{
    if (_secondsToReset > 0)
        _secondsToReset -= seconds;
}

void SpawnArea::ResetTrigger()
{
    _spawningComplete = false;
    _spawnsDead = 0;
    _totalSpawns = 0;
    ++_totalResets;
    // The reset is counted before the limit is checked: with `_maxResets` at 3, three resets go
    // through and the fourth stops here, with the wave not despawned and the trigger not rearmed.
    if (_resetRepeatType == ResetRepeatKind::UserDefined && _maxResets < _totalResets)
        return;
    ChangeMaxSpawns();
    DespawnWave();
    Start("RearmTrigger", RearmTrigger());
}

void SpawnArea::ChangeMaxSpawns()
{
    if (_minChangeMaxSpawns == 0 || _maxChangeMaxSpawns == 0)
        return;
    const int change = Random().Range(_minChangeMaxSpawns, _maxChangeMaxSpawns);
    // Keeps at least one spawn: from 10, a change of -9 or -12 gives 1, and -8 gives 2. The result
    // is stored, so changes add up from reset to reset.
    _maxSpawns = _maxSpawns + change < 2 ? 1 : _maxSpawns + change;
}

void SpawnArea::DespawnWave()
{
    for (const Ref<Object>& child : Owner().ChildList()) {
        const Ref<ISpawnable> spawnable = child->Get<ISpawnable>();
        if (spawnable && !spawnable->GetIsPersistent())
            spawnable->ForceDespawn();
    }
}

Routine SpawnArea::RearmTrigger()
{
    // Cleared before the collider comes back on, or OnTriggerEnter would turn the player away.
    _isTriggered = false;
    if (_collider) {
        // Switching the trigger off and on makes a player who stands inside enter it anew.
        _collider->SetColliderEnabled(false);
        // Without a frame in between, off and on would cancel out before the physics could notice.
        co_await NextFrame();
        _collider->SetColliderEnabled(true);
    }
    if (_autoTriggerOnReset)
        PerformTrigger();
}

void SpawnArea::SetTotalResets(int totalResets)
{
    if (_maxResets >= _totalResets || _resetRepeatType == ResetRepeatKind::Unlimited)
        _totalResets = totalResets;
    // Tried after the count is set, because the wave number comes from it: 2 resets make this wave
    // 3.
    SpawnBoss();
}

void SpawnArea::SpawnBoss()
{
    // The wave must match exactly, so later waves do not bring the boss again.
    if (!_spawnBoss || !_bossPrefab || _spawnBossOnWaveNumber != WaveNumber())
        return;
    const Object& place = _bossSpawnPoint ? *_bossSpawnPoint : Owner();
    const SpawnData request = SpawnLimits::DirectRequest(_bossPrefab, place.Position(), place.Rotation());
    constexpr bool manualSpawn = false;
    constexpr bool randomRotation = false;
    constexpr bool validatePosition = true;
    EldrithSpawner::Instance->Spawn(request, manualSpawn, randomRotation, validatePosition);
    _onSpawnBossEventHandler.Fire();
}

void SpawnArea::EnableDisableArea(bool on)
{
    _enabled = on;
    if (_collider)
        _collider->SetColliderEnabled(on);
    if (on)
        return;
    DespawnEverything();
    // Cancels a pending countdown, which OnPhysicsStep runs and StopAllRoutines would therefore
    // not end.
    _secondsToReset = 0;
    StopAllRoutines();
}

void SpawnArea::DespawnEverything()
{
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    // A copy, so that despawning may take children away from the owner without disturbing the
    // loop.
    const std::vector<Ref<Object>> children = Owner().ChildList();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if ((*child)->Get<ISpawnable>()) {
            spawner.Despawn(*child);
        } else if (const Ref<SpawnPlaceholder> placeholder = (*child)->Get<SpawnPlaceholder>()) {
            placeholder->SetEnabled(false);
            spawner.ReleasePlaceholder(placeholder);
        }
    }
}

void SpawnArea::ChangeArea(const std::string& newAreaName)
{
    // Stops a wave that is still spawning from the old lists. It has to come before ResetTrigger,
    // or it would also end the RearmTrigger routine started there.
    StopAllRoutines();
    ResetTrigger();
    _areaName = newAreaName;
    _areaData = FindArea(_areaName);
    _isValid = _areaData != nullptr;
    if (!_areaData) {
        ReportMissingArea(_areaName);
        return;
    }
    // An area with local data goes on spawning from its own lists.
    if (!_useLocalSpawnData)
        _spawnsDictionary = &_areaData->timeOfDaySpawns;
}

void SpawnArea::GenerateGuid()
{
    IEldrithGuid::GenerateInto(_objectGuid);
}

void SpawnArea::SetSuppressBiomeSpawns(bool suppress)
{
    if (suppress == _suppressBiomeSpawns)
        return;
    // The spawner reads the switch to find the area's suppression entry, so the entry goes with the old value.
    const bool registered = IsRunning() && EldrithSpawner::Instance;
    // An area that is not running just takes the new value, and OnEnable later registers it with
    // that.
    if (registered)
        EldrithSpawner::Instance->UnregisterSpawnArea(*this);
    _suppressBiomeSpawns = suppress;
    if (registered)
        EldrithSpawner::Instance->RegisterSpawnArea(*this);
}

}  // namespace Quorvath
