#pragma once

#include <string_view>

#include "spawner/waves/wave_item_data.h"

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

    /// The item with that GUID, or none.
    WaveItemData* FindItemByGuid(std::string_view guid);
    WaveItemData* FindItemByName(std::string_view itemName);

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
    void PrepareWaveItem(WaveItemData& item);
    void RegisterPools(const WaveItemData& item);
    void CreateWaveItemTriggers();
    Ref<WaveTrigger> TriggerOf(const WaveItemData& item) const;
    void ActivateItems();
    void CheckForWaveItemStarts(const WaveItemData& completed);
    void CheckForWaveCompletion();
    void CheckForTimeOfDayOutOfScope();
    void ResetWaveItems();
    void ResetWaveItemTracker(WaveItemData& item);
    void SendEventMessage(std::string_view messageName, const WaveItemData& item);
    bool IsInTimeOfDay() const;
};

}  // namespace Quorvath
