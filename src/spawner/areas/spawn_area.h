#pragma once

#include "platform/scene/component.h"
#include "spawner/data/dictionaries.h"
#include "spawner/data/i_eldrith_guid.h"
#include "spawner/data/spawner_types.h"
#include "spawner/pools/random_value_pool.h"

namespace Quorvath {

struct AreaData;
class BaseSpline;
class Collider;
class FlexCollider;
class SpawnAreaBounds;

/// A local spawner placed in a level: when the player walks into its trigger it fills its surroundings with up to
/// `_maxSpawns` spawns, in waves, through the world spawner's rules, caps and pools.
class SpawnArea : public Component, public IEldrithGuid {
public:
    enum class ResetKind { OutOfRange = 0, GameTimeDuration = 1, RealtimeDuration = 2, Elimination = 3 };
    enum class ResetRepeatKind { Unlimited = 0, UserDefined = 1 };

    /// A point at which spawns are placed, alone or scattered around it.
    struct SpawnPoint {
        Ref<Object> transform;
        bool useRadius = false;
        float spawnRadius = 2;
    };

    std::string _areaName;
    bool _useLocalSpawnData = false;
    TimeOfDaySpawnsDictionary _timeOfDaySpawns;
    bool _overrideTriggerRadius = false;
    float _triggerRadius = 30;
    /// No trigger collider: only PerformTrigger starts the area.
    bool _manualTrigger = false;
    EldrithSpawnerTypes::SpawningMethod _spawningMethod = EldrithSpawnerTypes::SpawningMethod::SpawnRadius;
    EldrithSpawnerTypes::SplinePositioning _splinePositioning = EldrithSpawnerTypes::SplinePositioning::Distribution;
    float _spawnRadius = 15;
    float _minimumSpawnRange = 0;
    /// Scales the cluster test; 0 or less switches it off.
    float _clusterRange = 1;
    std::vector<Ref<SpawnAreaBounds>> _spawnAreaBounds;
    std::vector<SpawnPoint> _spawnPoints;
    bool _conformRotation = false;
    /// Spawns at a spawn point keep its height rather than meeting the ground.
    bool _conformPosition = false;
    Ref<BaseSpline> _spline;
    /// Spawns in a wave, counting those that died while it was spawning.
    int _maxSpawns = 10;
    float _delaySpawns = 0;
    bool _suppressBiomeSpawns = false;
    float _suppressionRadius = 15;
    bool _distributeHerdsFromCenter = false;
    bool _markSpawnsAsPersistent = false;
    /// 0 takes the world spawner's rate.
    float _spawnInterval = 0;
    bool _resetArea = true;
    ResetKind _resetType = ResetKind::OutOfRange;
    /// Game hours, or seconds.
    float _resetDuration = 1;
    bool _autoTriggerOnReset = false;
    int _minChangeMaxSpawns = 0;
    /// Excluded; the change happens only when both bounds are not zero.
    int _maxChangeMaxSpawns = 0;
    ResetRepeatKind _resetRepeatType = ResetRepeatKind::Unlimited;
    int _maxResets = 3;
    bool _spawnBoss = false;
    int _spawnBossOnWaveNumber = 3;
    Ref<Object> _bossPrefab;
    Ref<Object> _bossSpawnPoint;
    Callbacks<> _onTriggeredEventHandler;
    Callbacks<> _onStartSpawningEventHandler;
    Callbacks<> _onSpawningCompleteEventHandler;
    Callbacks<> _onWaveCompleteEventHandler;
    Callbacks<> _onSpawnBossEventHandler;

    Ref<FlexCollider> _collider;
    bool _isTriggered = false;
    float _secondsToReset = 0;
    int _totalResets = 0;
    std::string _objectGuid;
    bool _enabled = true;
    bool _isValid = false;
    /// The database's lists for `_areaName`, when the area does not use its own.
    AreaData* _areaData = nullptr;
    /// Live spawns of the current wave.
    int _totalSpawns = 0;
    int _spawnPointIndex = 0;
    int _spawnsInWave = 0;
    bool _spawningComplete = false;
    /// Deaths while the wave was still spawning.
    int _spawnsDead = 0;
    float _splineLength = 0;
    float _splinePointSeparation = 0;
    /// The lists in use: the area's own, or the database's.
    TimeOfDaySpawnsDictionary* _spawnsDictionary = nullptr;
    bool _is3D = true;

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Starts a wave, whatever the area's state.
    void PerformTrigger();
    /// Clears the wave, counts a reset, despawns what is not persistent and arms the trigger again.
    void ResetTrigger();
    /// Spawns from another named area's lists from now on.
    void ChangeArea(const std::string& newAreaName);
    /// Spawns the boss when this is its wave.
    void SpawnBoss();
    bool IsAreaEnabled() const { return _enabled; }
    /// Off despawns everything below the area at once and stops its routines.
    void EnableDisableArea(bool on);
    /// Something in the current time of day's lists may spawn here in the current weather.
    bool IsValidToSpawn();

    void SpawnDied();
    void SpawnAdded() { ++_spawnsInWave; }
    int TotalSpawned() const { return _totalSpawns + _spawnsDead; }
    /// Its spawns that the world spawner has not yet taken back.
    int LiveSpawns() const { return _totalSpawns; }
    bool SpawnMaxReached() const { return TotalSpawned() == _maxSpawns; }
    void IncSpawnTotal() { ++_totalSpawns; }
    void DecSpawnTotal() { --_totalSpawns; }
    void ResetSpawns() { _totalSpawns = 0; }
    /// Counts a pending reset down without firing it.
    void SetSecondsElapsed(float seconds);
    void SetSecondsToReset(float seconds) { _secondsToReset = seconds; }
    /// Restores the count of resets, and brings the boss when that makes this its wave.
    void SetTotalResets(int totalResets);
    void PrepareReset(float duration);
    /// The next position by the spawning method; a spawn point may also give a rotation.
    Vec3 RandomizeSpawnPosition(Quat& rotation);

    void GenerateGuid() override;
    const std::string& GetGuid() const override { return _objectGuid; }
    void SetGuid(std::string_view guid) override { _objectGuid = guid; }

    bool SuppressBiomeSpawns() const { return _suppressBiomeSpawns; }
    /// The world spawner's suppression list follows the switch.
    void SetSuppressBiomeSpawns(bool suppress);
    int WaveNumber() const { return _totalResets + 1; }

private:
    /// What one pass of the spawning routine came to.
    enum class Pass { Idle, Counted, Crowded };

    Routine GenerateSpawns();
    bool MayGoOnSpawning(int iterations) const;
    Pass SpawnPass();
    Routine RearmTrigger();
    void CreateTrigger();
    void RegisterPools();
    /// One pass's spawn of the entry, or of its herd, at a position already drawn.
    void SpawnEntry(SpawnInfoData& entry, RandomValuePool::Claim chance, Vec3 position, const std::string& timeOfDay);
    void SpawnHerd(SpawnInfoData& entry, RandomValuePool::Claim chance, Vec3 position, const std::string& timeOfDay);
    void ChangeMaxSpawns();
    /// Force-despawns the wave's spawns that are not persistent.
    void DespawnWave();
    /// Hands back every spawn and placeholder below the area at once.
    void DespawnEverything();
    void FindAreaData();
    float Interval() const;
    void OnTimeSync();
};

}  // namespace Quorvath
