/*
 * Runs one wave: it decides when items may start, keeps their counters and settles when the wave
 * is complete. OnFrame passes the gates for pausing, completion, time of day and delay, then
 * ActivateItems switches on the trigger of each item allowed to start, and StartSpawning launches
 * an item's spawn routine. Spawns are reported through IncSpawnTotal, SpawnDied and
 * SpawnDespawned, and completion goes out to the callbacks and the wave manager. Items are looked
 * up by guid, since _waveItems may grow and move them.
 */
#include "spawner/waves/wave_spawner.h"

#include <algorithm>

#include "platform/reflect/reflect.h"
#include "spawner/areas/base_spline.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/pool_manager.h"
#include "spawner/utility/utility.h"
#include "spawner/waves/wave_manager.h"
#include "spawner/waves/wave_trigger.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(WaveSpawner,
        FIELDS(_waveName, _objectGuid, _timeOfDay, _resetWaveOnNextDay, _startPaused, _delaySpawns,
               _distributeHerdsFromCenter, _repeatWave, _repeatType, _numberOfRepeats, _repeatDelay,
               _markSpawnsAsPersistent, _waveItems, _onWaveStartedEventHandler, _onWaveCompletedEventHandler,
               _onWaveItemRepeatStartedEventHandler, _onWaveItemRepeatCompletedEventHandler, _isPaused, _elapsedTime,
               _is3D, _waveTriggers, _waveCompleted, _waveStarted, _hasUnlimitedWaveItems, _currentRepeat,
               _waveManager),
        OPERATIONS(PerformWaveTrigger, AllowWaveToStart, PauseWave, UnPauseWave, ForceWaveCompletion, IncSpawnTotal,
                   SpawnDied, SpawnDespawned, AddWaveItem, SetSecondsElapsed, WaveName, RepeatWave, NumberOfRepeats,
                   CurrentRepeat, WaveCompleted, WaveStarted, IsPaused, WaveManager, GenerateGuid, GetGuid, SetGuid,
                   ActivateWaveTrigger, DeactivateWaveTrigger, ResetWaveTrigger, StartSpawning,
                   IsWaveItemRepeatCompleted, RemoveWaveItem),
        OVERLOAD(ResetWave, bool), OVERLOAD(ResetWave));

namespace {

constexpr std::string_view TriggerSuffix = "WaveTrigger";

}  // namespace

void WaveSpawner::OnCreate()
{
    _is3D = EldrithSpawner::Instance->_spawnMode == EldrithSpawnerTypes::SpawnMode::SpawnIn3D;
    _waveManager = Owner().GetInParents<Quorvath::WaveManager>();
    // Items are prepared with or without a pool manager, so that the automatic ones can start.
    for (WaveItemData& item : _waveItems) {
        // Each item needs its guid before CreateWaveItemTriggers runs, because its trigger is tied
        // to it by guid.
        item.GenerateGuid();
        PrepareWaveItem(item);
    }
    RegisterPools();
    _hasUnlimitedWaveItems =
        std::ranges::any_of(_waveItems, [](const WaveItemData& item) { return item.RepeatsWithoutEnd(); });
    CreateWaveItemTriggers();
}

void WaveSpawner::RegisterPools()
{
    if (const Ref<PoolManager> pools = SpawnLimits::ScenePoolManager())
        for (const WaveItemData& item : _waveItems)
            SpawnLimits::RegisterPools(*pools, item.spawnInfoData);
}

void WaveSpawner::PrepareWaveItem(WaveItemData& item)
{
    // Takes whatever range stands now; since ResetWaveItems calls this too, a range raised in the
    // meantime becomes the new original.
    item.originalMinMaxSpawns = item.minMaxSpawns;
    item.canStart = item.startType == WaveItemData::StartKind::Auto;
    if (item.spline)
        item.splineLength = item.spline->GetLength();
}

void WaveSpawner::CreateWaveItemTriggers()
{
    for (const WaveItemData& item : _waveItems) {
        // An item named Boss gets a trigger object named Boss_WaveTrigger.
        const std::string name =
            item.itemName.empty() ? std::string(TriggerSuffix) : item.itemName + "_" + std::string(TriggerSuffix);
        const Ref<Object> object = Object::Create(name, item.triggerOrigin ? item.triggerOrigin : Ref<Object>(Owner()));
        object->SetLocalPosition({});
        object->SetLayer(Layers::IgnoreRaycast);
        const Ref<WaveTrigger> trigger =
            object->Add<WaveTrigger>([&](WaveTrigger& added) { added.SetWaveSpawner(*this, item.guid); });
        trigger->CreateTrigger();
        _waveTriggers.push_back(trigger);
        object->SetActive(false);
    }
}

void WaveSpawner::OnEnable()
{
    EldrithSpawner& spawner = *EldrithSpawner::Instance;
    spawner.RegisterWaveSpawner(*this);
    // Each enabling returns to the configured state, so an earlier pause does not outlast
    // switching the object off and on.
    _isPaused = _startPaused;
    spawner.OnTimeSync.Add(this, &WaveSpawner::CheckForTimeOfDayOutOfScope);
}

void WaveSpawner::OnDisable()
{
    // The spawner may already be gone when the scene unloads.
    if (!EldrithSpawner::Instance)
        return;
    EldrithSpawner::Instance->OnTimeSync.Remove(this, &WaveSpawner::CheckForTimeOfDayOutOfScope);
    EldrithSpawner::Instance->UnregisterWaveSpawner(*this);
}

bool WaveSpawner::IsInTimeOfDay() const
{
    return EldrithSpawner::Instance->IsInCurrentTimeOfDay(_timeOfDay);
}

void WaveSpawner::OnFrame()
{
    // A completed wave normally rests here; one with unlimited items keeps running, because those
    // items go on after completion.
    if (_isPaused || (_waveCompleted && !_hasUnlimitedWaveItems))
        return;
    // A wave that has not begun waits for its time of day, and its clock stands still meanwhile.
    if (!_waveStarted && !IsInTimeOfDay())
        return;
    if (_waveStarted && !IsInTimeOfDay())
        ForceWaveCompletion();
    _elapsedTime += Time::Delta();
    if (_elapsedTime < _delaySpawns)
        return;
    ActivateItems();
}

void WaveSpawner::ActivateItems()
{
    // Activating a trigger may start an item's routine, which may add to the list; walk it by index.
    for (std::size_t index = 0; index < _waveItems.size(); ++index) {
        _waveItems[index].GenerateGuid();
        if (_waveItems[index].disable || _waveItems[index].started || !_waveItems[index].canStart)
            continue;
        // The wave counts as started once one item may start, even while that item's own delay is
        // still running.
        if (!_waveStarted && !_waveItems[index].completed) {
            _onWaveStartedEventHandler.Fire();
            _waveStarted = true;
        }
        // Bound only after the callbacks above, which may change the list and move its items.
        const WaveItemData& item = _waveItems[index];
        // Both delays count from the same clock: with _delaySpawns 5 and delayStartWave 8 the
        // trigger comes on at 8 seconds, not 13.
        const bool delayed = item.startType == WaveItemData::StartKind::Auto && item.delayStartWave != 0 &&
                             _elapsedTime < item.delayStartWave;
        if (!delayed)
            ActivateWaveTrigger(item);
    }
}

WaveItemData* WaveSpawner::FindItemByGuid(std::string_view guid)
{
    const auto found = std::ranges::find(_waveItems, guid, &WaveItemData::guid);
    return found == _waveItems.end() ? nullptr : &*found;
}

WaveItemData* WaveSpawner::FindItemByName(std::string_view itemName)
{
    const auto found = std::ranges::find(_waveItems, itemName, &WaveItemData::itemName);
    return found == _waveItems.end() ? nullptr : &*found;
}

// Matches by guid, so an item's guid must not change once its trigger exists. The result is empty
// when no trigger matches.
Ref<WaveTrigger> WaveSpawner::TriggerOf(const WaveItemData& item) const
{
    for (const Ref<WaveTrigger>& trigger : _waveTriggers)
        if (trigger && trigger->_waveItemGuid == item.guid)
            return trigger;
    return {};
}

// Tests neither canStart nor the delays, so a caller can fire an item ahead of its turn.
void WaveSpawner::PerformWaveTrigger(const std::string& waveItemName)
{
    if (const WaveItemData* item = FindItemByName(waveItemName))
        if (const Ref<WaveTrigger> trigger = TriggerOf(*item))
            trigger->PerformTrigger();
}

// Only opens the gate: a later ActivateItems pass switches on the trigger, which then still has to
// fire.
void WaveSpawner::AllowWaveToStart(const std::string& waveItemName)
{
    if (WaveItemData* item = FindItemByName(waveItemName))
        item->canStart = true;
}

void WaveSpawner::ActivateWaveTrigger(const WaveItemData& item)
{
    const Ref<WaveTrigger> trigger = TriggerOf(item);
    // ActivateItems can come here every frame while an item waits, so a trigger already on is left
    // alone.
    if (!trigger || (trigger->Owner().IsActiveSelf() && trigger->IsEnabled()))
        return;
    trigger->Owner().SetActive(true);
    trigger->EnableCollider();
}

void WaveSpawner::DeactivateWaveTrigger(const WaveItemData& item)
{
    if (const Ref<WaveTrigger> trigger = TriggerOf(item)) {
        trigger->Owner().SetActive(false);
        trigger->DisableCollider();
    }
}

void WaveSpawner::ResetWaveTrigger(const WaveItemData& item)
{
    if (const Ref<WaveTrigger> trigger = TriggerOf(item))
        trigger->ResetTrigger();
}

void WaveSpawner::StartSpawning(const WaveItemData& item)
{
    SendEventMessage(OnStartSpawningMessageName, item);
    // The routine gets the guid, not the reference, because it can outlive this call and the list
    // may move its items meanwhile.
    Start("GenerateWaveItemSpawns", GenerateWaveItemSpawns(item.guid));
}

void WaveSpawner::SendEventMessage(std::string_view messageName, const WaveItemData& item)
{
    // A copy, since a receiver may change the list that holds the item.
    const WaveItemData message = item;  // NOLINT(performance-unnecessary-copy-initialization)
    Owner().BroadcastMessage(messageName, message);
}

void WaveSpawner::PauseWave()
{
    _isPaused = true;
    for (WaveItemData& item : _waveItems)
        item.paused = true;
}

void WaveSpawner::UnPauseWave()
{
    for (WaveItemData& item : _waveItems)
        item.paused = false;
    _isPaused = false;
}

void WaveSpawner::IncSpawnTotal(const std::string& waveItemGuid)
{
    if (WaveItemData* item = FindItemByGuid(waveItemGuid))
        ++item->spawnTracker.totalSpawns;
}

// A death moves one spawn from the living to the killed: 4 alive and 1 killed become 3 and 2. A
// guid that matches no item is ignored.
void WaveSpawner::SpawnDied(const std::string& waveItemGuid)
{
    if (WaveItemData* item = FindItemByGuid(waveItemGuid)) {
        --item->spawnTracker.totalSpawns;
        ++item->spawnTracker.spawnsKilled;
    }
}

void WaveSpawner::SpawnDespawned(const std::string& waveItemGuid)
{
    if (WaveItemData* item = FindItemByGuid(waveItemGuid))
        ++item->spawnTracker.spawnsMissed;
}

bool WaveSpawner::IsWaveItemRepeatCompleted(const WaveItemData& item) const
{
    // Kills beyond the quota still complete the pass.
    const WaveItemData::SpawnTracker& tracker = item.spawnTracker;
    // With a quota of 5, 3 killed and 2 missed complete EliminationKillOrDespawn but not
    // EliminationKill. The other kinds are not decided by these counters and get false.
    switch (item.completeType) {
    case WaveItemData::CompleteKind::EliminationKill: return tracker.spawnsKilled >= tracker.quota;
    case WaveItemData::CompleteKind::EliminationKillOrDespawn:
        return tracker.spawnsKilled + tracker.spawnsMissed >= tracker.quota;
    default: return false;
    }
}

void WaveSpawner::AddWaveItem()
{
    // Adding may move every item in memory, so pointers and references into _waveItems must be
    // looked up again afterwards.
    WaveItemData& item = _waveItems.emplace_back();
    item.GenerateGuid();
}

void WaveSpawner::RemoveWaveItem(const WaveItemData& item)
{
    std::erase_if(_waveItems, [&](const WaveItemData& listed) { return &listed == &item || listed.guid == item.guid; });
}

// This loop can raise canStart but not clear it, so an item already allowed stays so when an
// unrelated one completes.
void WaveSpawner::CheckForWaveItemStarts(const WaveItemData& completed)
{
    for (WaveItemData& item : _waveItems)
        if (!item.canStart)
            item.canStart = item.startType == WaveItemData::StartKind::WaveItemComplete &&
                            item.waveItemDependency == completed.itemName;
}

void WaveSpawner::CheckForWaveCompletion()
{
    if (_waveCompleted)
        return;
    {
        const MonitorLock::Hold hold(waveCompleteLock);
        const auto holdsBack = [](const WaveItemData& item) {
            return !item.disable && !item.completed && item.completeType != WaveItemData::CompleteKind::AutoComplete &&
                   !item.RepeatsWithoutEnd();
        };
        _waveCompleted = std::ranges::none_of(_waveItems, holdsBack);
        if (!_waveCompleted)
            return;
        // _waveCompleted is already set, so a callback that leads back here returns at the top
        // instead of completing the wave twice.
        _onWaveCompletedEventHandler.Fire();
        // With _numberOfRepeats 2, completions at repeat 0 and 1 keep the level on this wave and
        // the one at repeat 2 moves it on. With unlimited items the first completion already does.
        if (_currentRepeat == _numberOfRepeats || _hasUnlimitedWaveItems)
            if (const Ref<Quorvath::WaveManager> manager = WaveManager())
                manager->WaveCompleted();
    }
    EldrithGlobal::DebugLog(&Owner(), "Wave Completed");
}

void WaveSpawner::ForceWaveCompletion()
{
    if (_waveCompleted)
        return;
    // Stopped first, so that no routine of this wave adds spawns while the existing ones are being
    // removed.
    StopAllRoutines();
    {
        const MonitorLock::Hold hold(waveCompleteLock);
        for (const Ref<ISpawnable>& spawnable : Owner().GetAllInChildren<ISpawnable>())
            spawnable->ForceDespawn();
        _waveCompleted = true;
        _onWaveCompletedEventHandler.Fire();
        // Told at once, even with repeats outstanding, unlike in CheckForWaveCompletion.
        if (const Ref<Quorvath::WaveManager> manager = WaveManager())
            manager->WaveCompleted();
    }
    EldrithGlobal::DebugLog(&Owner(), "Wave Forcibly Completed");
}

void WaveSpawner::CheckForTimeOfDayOutOfScope()
{
    // Completing first clears the spawns away, and the reset then lets the wave start afresh when
    // its time comes round again.
    if (_resetWaveOnNextDay && _waveStarted && !IsInTimeOfDay()) {
        ForceWaveCompletion();
        ResetWave(false);
    }
}

void WaveSpawner::ResetWave(bool forceAll)
{
    // A wave set for the whole day is reset only when forced.
    if (!forceAll && Utility::IsTimeOfDayAllDay(_timeOfDay))
        return;
    // Routines must end before the items are reset, or one could go on changing the counters of
    // the new run.
    StopAllRoutines();
    ResetWaveItems();
    _currentRepeat = 0;
    _elapsedTime = 0;
    _waveCompleted = false;
    _waveStarted = false;
}

void WaveSpawner::ResetWaveItems()
{
    for (WaveItemData& item : _waveItems) {
        item.started = false;
        item.completed = false;
        PrepareWaveItem(item);
        ResetWaveTrigger(item);
        ResetWaveItemTracker(item);
    }
}

void WaveSpawner::ResetWaveItemTracker(WaveItemData& item)
{
    item.spawnTracker.Reset();
    DeactivateWaveTrigger(item);
}

// A manager found above is kept; while none is found, each call searches again.
Ref<Quorvath::WaveManager> WaveSpawner::WaveManager()
{
    if (!_waveManager)
        _waveManager = Owner().GetInParents<Quorvath::WaveManager>();
    return _waveManager;
}

void WaveSpawner::GenerateGuid()
{
    IEldrithGuid::GenerateInto(_objectGuid);
}

}  // namespace Quorvath
