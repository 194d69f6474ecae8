#pragma once

#include <string_view>

#include "spawner/areas/spawn_placement.h"
#include "spawner/waves/wave_item_data.h"
#include "spawner/world/monitor_lock.h"

namespace Quorvath {

class WaveManager;
class WaveTrigger;

/// Releases an ordered list of wave items around a point, each when its start condition and trigger allow, through the
/// world spawner's rules, caps and pools; it completes when every counted item has, and may run again.
class WaveSpawner : public Component, public IEldrithGuid {
public:
    static constexpr std::string_view OnTriggeredMessageName = "OnTriggeredEventHandler";
    static constexpr std::string_view OnStartSpawningMessageName = "OnStartSpawningEventHandler";
    static constexpr std::string_view OnSpawningCompleteMessageName = "OnSpawningCompleteEventHandler";
    static constexpr std::string_view OnRepeatCompleteMessageName = "OnRepeatCompleteEventHandler";
    static constexpr std::string_view OnItemCompleteMessageName = "OnItemCompleteEventHandler";
    /// Walks over a herd's members before a cycle that placed none gives up.
    static constexpr int NUM_RETRIES = 6;

    std::string _waveName;
    std::string _objectGuid;
    /// The time-of-day window in which the wave runs; empty is any time.
    std::string _timeOfDay;
    bool _resetWaveOnNextDay = false;
    bool _startPaused = false;
    /// Wave seconds before any item may start.
    float _delaySpawns = 0;
    bool _distributeHerdsFromCenter = true;
    bool _repeatWave = false;
    SpawnArea::ResetRepeatKind _repeatType = SpawnArea::ResetRepeatKind::UserDefined;
    int _numberOfRepeats = 0;
    float _repeatDelay = 0;
    bool _markSpawnsAsPersistent = false;
    std::vector<WaveItemData> _waveItems;
    Callbacks<> _onWaveStartedEventHandler;
    /// Also when the wave is completed by force.
    Callbacks<> _onWaveCompletedEventHandler;
    /// At every pass of an item but its first.
    Callbacks<> _onWaveItemRepeatStartedEventHandler;
    Callbacks<> _onWaveItemRepeatCompletedEventHandler;

    bool _isPaused = false;
    float _elapsedTime = 0;
    bool _is3D = true;
    /// One trigger for each item that existed at creation.
    std::vector<Ref<WaveTrigger>> _waveTriggers;
    bool _waveCompleted = false;
    bool _waveStarted = false;
    bool _hasUnlimitedWaveItems = false;
    int _currentRepeat = 0;
    Ref<Quorvath::WaveManager> _waveManager;
    MonitorLock waveCompleteLock;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Fires the trigger of the first item of that name, whatever the item's state.
    void PerformWaveTrigger(const std::string& waveItemName);
    /// Lets the first item of that name start.
    void AllowWaveToStart(const std::string& waveItemName);
    void ActivateWaveTrigger(const WaveItemData& item);
    void DeactivateWaveTrigger(const WaveItemData& item);
    void ResetWaveTrigger(const WaveItemData& item);
    void StartSpawning(const WaveItemData& item);
    void PauseWave();
    void UnPauseWave();
    /// Sets every item back to the start; without `forceAll`, a wave that runs all day is left as it is.
    void ResetWave(bool forceAll = false);
    /// Despawns what the wave has alive and completes it at once.
    void ForceWaveCompletion();
    void IncSpawnTotal(const std::string& waveItemGuid);
    void SpawnDied(const std::string& waveItemGuid);
    void SpawnDespawned(const std::string& waveItemGuid);
    /// The pass has met its quota of kills, or of kills and despawns, as its completion asks.
    bool IsWaveItemRepeatCompleted(const WaveItemData& item) const;
    void AddWaveItem();
    void RemoveWaveItem(const WaveItemData& item);
    void SetSecondsElapsed(float /*value*/) {}

    /// Prepares the pools of its items' templates. A manager that holds the wave switched off until its turn calls
    /// it for the wave, so that the pools are filled with the rest at the pool manager's start.
    void RegisterPools();

    /// The item with that GUID, or none.
    WaveItemData* FindItemByGuid(std::string_view guid);
    WaveItemData* FindItemByName(std::string_view itemName);
    /// Sends one of the five messages, with a copy of the item, to every component of this object and below it.
    void SendEventMessage(std::string_view messageName, const WaveItemData& item);

    const std::string& WaveName() const { return _waveName; }
    bool RepeatWave() const { return _repeatWave; }
    int NumberOfRepeats() const { return _numberOfRepeats; }
    int CurrentRepeat() const { return _currentRepeat; }
    bool WaveCompleted() const { return _waveCompleted; }
    bool WaveStarted() const { return _waveStarted; }
    bool IsPaused() const { return _isPaused; }
    /// The manager on this object or the nearest above it.
    Ref<Quorvath::WaveManager> WaveManager();

    void GenerateGuid() override;
    const std::string& GetGuid() const override { return _objectGuid; }
    void SetGuid(std::string_view guid) override { _objectGuid = guid; }

private:
    /// Runs the passes of one item, found again by its GUID after every wait.
    Routine GenerateWaveItemSpawns(std::string itemGuid);
    /// One pass of an item: its quota spawned, its kills awaited, its completion told and its delay waited.
    Routine RunPass(std::string itemGuid, int pass);
    /// Draws the pass's quota, and for a herd the size of each herd; returns the number of spawns, or of herds.
    int BeginPass(WaveItemData& item, std::vector<int>& herdSizes);
    Routine SpawnQuota(std::string itemGuid, int quota, std::vector<int> herdSizes);
    void EndPass(WaveItemData& item, int pass);
    static bool IsElimination(const WaveItemData& item);
    /// One attempt of a pass at a single spawn; the herd's attempts are the routine's own.
    bool SpawnSingle(WaveItemData& item, RandomValuePool::Claim chance, Vec3 position);
    /// One walk over a herd's members; true when it placed any.
    bool WalkHerd(WaveItemData& item, std::uint32_t herdID, Vec3 centre, int wanted, int& placed);
    SpawnPlacement::Spot RandomizeSpawnPosition(WaveItemData& item);
    void ChangeQuota(WaveItemData& item);
    void RepeatWaveItems();
    void PrepareWaveItem(WaveItemData& item);
    void CreateWaveItemTriggers();
    Ref<WaveTrigger> TriggerOf(const WaveItemData& item) const;
    void ActivateItems();
    void CheckForWaveItemStarts(const WaveItemData& completed);
    void CheckForWaveCompletion();
    void CheckForTimeOfDayOutOfScope();
    void ResetWaveItems();
    void ResetWaveItemTracker(WaveItemData& item);
    bool IsInTimeOfDay() const;
};

}  // namespace Quorvath
