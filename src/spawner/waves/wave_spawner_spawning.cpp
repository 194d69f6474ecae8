/*
 * Runs the passes of a wave item as coroutines. GenerateWaveItemSpawns loops over RunPass, which
 * draws a quota in BeginPass, spawns it in SpawnQuota, waits for kills if the item asks for them,
 * closes in EndPass and then waits the repeat delay. The item's spawnTracker carries the quota
 * between these steps. Items may be removed during a wait, so the routines keep the GUID and look
 * the item up again after each one; a pointer held over a wait could dangle. Once the wave is
 * complete, the same routine may set it up to run again.
 */
#include <cmath>

#include "platform/core/random.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

namespace {

using SpawnType = EldrithSpawnerTypes::SpawnType;
using CompleteKind = WaveItemData::CompleteKind;

/// The whole part of a designer's float, cut toward zero.
int Whole(float value)
{
    return static_cast<int>(std::trunc(value));
}

/// A whole number from `min` to `max`, both included.
int Between(int min, int max)
{
    // The generator's range leaves out its upper end, hence the + 1.
    return Random().Range(min, max + 1);
}

// Draws whole seconds: 1.5 to 3.9 gives 1, 2 or 3.
int DrawInterval(const WaveItemData& item)
{
    return Between(Whole(item.spawnInterval), Whole(item.spawnIntervalMax));
}

/// An entry of variants spawns one of them, drawn afresh for each spawn.
void DrawVariant(SpawnInfoData& entry)
{
    if (entry.spawnType == SpawnType::Variants && !entry.prefabVariants.empty())
        entry.prefab = entry.prefabVariants[static_cast<std::size_t>(
            Random().Range(0, static_cast<int>(entry.prefabVariants.size())))];
}

/// The size drawn for the next herd, taken from the back; 0 once none is left.
int TakeHerdSize(std::vector<int>& herdSizes)
{
    if (herdSizes.empty())
        return 0;
    const int size = herdSizes.back();
    herdSizes.pop_back();
    return size;
}

constexpr int HerdRollSides = 100;

}  // namespace

// The GUID is taken by value so that the coroutine owns its copy across the waits.
Routine WaveSpawner::GenerateWaveItemSpawns(std::string itemGuid)
{
    if (WaveItemData* item = FindItemByGuid(itemGuid))
        item->started = true;
    // The first pass is not a repeat, so numberOfRepeats of 2 gives passes 0, 1 and 2. The count
    // is read again each time round, and removing the item ends the loop.
    for (int pass = 0; FindItemByGuid(itemGuid) && pass < FindItemByGuid(itemGuid)->numberOfRepeats + 1; ++pass)
        co_await RunPass(itemGuid, pass);
    // Only the UserDefined kind is held to _numberOfRepeats: with 2, the wave repeats at
    // _currentRepeat 0 and 1 and stops at 2, three runs in all.
    if (_waveCompleted && _repeatWave &&
        !(_repeatType == SpawnArea::ResetRepeatKind::UserDefined && _currentRepeat == _numberOfRepeats)) {
        co_await Seconds(_repeatDelay);
        RepeatWaveItems();
    }
}

Routine WaveSpawner::RunPass(std::string itemGuid, int pass)
{
    if (pass >= 1)
        _onWaveItemRepeatStartedEventHandler.Fire();
    WaveItemData* item = FindItemByGuid(itemGuid);
    if (!item)
        co_return;
    std::vector<int> herdSizes;
    const int quota = BeginPass(*item, herdSizes);
    co_await SpawnQuota(itemGuid, quota, std::move(herdSizes));
    if ((item = FindItemByGuid(itemGuid)))
        SendEventMessage(OnSpawningCompleteMessageName, *item);
    // Looks once a frame. Items of other completion kinds fall straight through, and so does one
    // removed meanwhile.
    while ((item = FindItemByGuid(itemGuid)) && IsElimination(*item) && !IsWaveItemRepeatCompleted(*item))
        co_await NextFrame();
    if ((item = FindItemByGuid(itemGuid)))
        EndPass(*item, pass);
    // The delay is copied out, so the wait runs its length even if the item goes. It also follows
    // the last pass.
    const float repeatDelay = (item = FindItemByGuid(itemGuid)) ? item->repeatDelay : 0;
    for (float waited = 0; waited < repeatDelay; waited += Time::Delta())
        co_await NextFrame();
    // The tracker is reset only after the delay, so the pass's counts stay readable until then.
    if ((item = FindItemByGuid(itemGuid)))
        ResetWaveItemTracker(*item);
}

int WaveSpawner::BeginPass(WaveItemData& item, std::vector<int>& herdSizes)
{
    const int quota = Between(Whole(item.minMaxSpawns.x), Whole(item.minMaxSpawns.y));
    if (item.spawnInfoData.spawnType == SpawnType::Herd) {
        const SpawnerHerd& herd = *item.spawnInfoData.herd;
        // For a herd the quota counts herds while the tracker counts members: 2 herds drawn as 3
        // and 5 add 8 to the tracker, and 2 is returned.
        for (int index = 0; index < quota; ++index) {
            herdSizes.push_back(Between(herd.minPopulation, herd.maxPopulation));
            item.spawnTracker.quota += herdSizes.back();
        }
    } else {
        item.spawnTracker.quota = quota;
    }
    // Shares the spline's length evenly, so 4 spawns lie 0.25 apart. A quota of zero would divide
    // by zero.
    if (item.spline && item.spawnTracker.quota > 0)
        item.splinePointSeparation = 1.0f / static_cast<float>(item.spawnTracker.quota);
    return quota;
}

Routine WaveSpawner::SpawnQuota(std::string itemGuid, int quota, std::vector<int> herdSizes)
{
    WaveItemData* item = FindItemByGuid(itemGuid);
    if (!item)
        co_return;
    const bool isHerd = item->spawnInfoData.spawnType == SpawnType::Herd;
    int spawned = 0;
    int herds = 0;
    // Without randomizeForEach one interval, drawn or fixed, serves the whole pass.
    int interval =
        item->randomizeSpawnInterval && !item->randomizeForEach ? DrawInterval(*item) : Whole(item->spawnInterval);
    while ((item = FindItemByGuid(itemGuid)) && (isHerd ? herds : spawned) < quota) {
        // A pause uses up no quota. It is looked at only here, so a herd already begun is still
        // finished.
        if (EldrithSpawner::Instance->Paused || item->paused) {
            co_await NextFrame();
            continue;
        }
        // A full world holds a wave back whatever its entry says about the total.
        constexpr bool honourIgnoreTotalSpawns = false;
        RandomValuePool::Claim chance = SpawnLimits::TakeChance(item->spawnInfoData, honourIgnoreTotalSpawns);
        if (chance) {
            const SpawnPlacement::Spot spot = RandomizeSpawnPosition(*item);
            SpawnInfoData& entry = item->spawnInfoData;
            // A held-back attempt hands its value back; the retry draws afresh.
            if (item->clusterRange > 0 && SpawnLimits::IsCrowded(entry.prefab, spot.position, item->clusterRange)) {
                chance.Return();
                co_await NextFrame();
                continue;
            }
            DrawVariant(entry);
            // A single spawn that fails is not counted and is tried again after the interval,
            // whereas a herd counts as done however few members it placed.
            if (!isHerd) {
                spawned += SpawnSingle(*item, std::move(chance), spot.position) ? 1 : 0;
            } else {
                const std::uint32_t herdID = SpawnLimits::OpenHerd(chance);
                const Vec3 centre = _distributeHerdsFromCenter ? spot.centre : spot.position;
                const int wanted = TakeHerdSize(herdSizes);
                int placed = 0;
                // A cycle ends at the first walk that places a member, or after NUM_RETRIES empty
                // ones. Cycles are bounded by the wanted size, so a herd of 4 makes at most 24
                // walks and then gives up.
                for (int cycle = 0; cycle < wanted && placed < wanted; ++cycle) {
                    for (int walk = 0; walk < NUM_RETRIES && (item = FindItemByGuid(itemGuid)); ++walk) {
                        const bool generated = WalkHerd(*item, herdID, centre, wanted, placed);
                        if (placed >= wanted)
                            break;
                        co_await NextFrame();
                        if (generated)
                            break;
                    }
                }
                // Reached even if the item was removed midway, so an opened herd is always closed
                // here.
                SpawnLimits::CloseHerd(herdID);
                spawned += placed;
                ++herds;
            }
        }
        if (!(item = FindItemByGuid(itemGuid)))
            co_return;
        if (item->randomizeSpawnInterval && item->randomizeForEach)
            interval = DrawInterval(*item);
        co_await Seconds(static_cast<float>(interval));
    }
    // Lowers the quota to the members really placed: 8 drawn and 6 placed leaves 6. Otherwise an
    // elimination pass would wait for kills of members that never appeared.
    if ((item = FindItemByGuid(itemGuid)) && isHerd && spawned < item->spawnTracker.quota)
        item->spawnTracker.quota = spawned;
}

// The order matters: dependent items are checked first, then handlers and messages go out, then
// the quota range changes, and the wave's completion is tested last.
void WaveSpawner::EndPass(WaveItemData& item, int pass)
{
    // An AutoComplete item is complete after its first pass, though its repeats still run; others
    // complete at the last pass.
    item.completed = item.completeType == CompleteKind::AutoComplete || pass == item.numberOfRepeats;
    // Handlers may change the list of items, which would leave the reference dangling, so the GUID
    // is copied before any of them runs.
    const std::string itemGuid = item.guid;
    if (item.completed)
        CheckForWaveItemStarts(item);
    if (pass > 0) {
        _onWaveItemRepeatCompletedEventHandler.Fire();
        if (const WaveItemData* current = FindItemByGuid(itemGuid))
            SendEventMessage(OnRepeatCompleteMessageName, *current);
    }
    if (const WaveItemData* current = FindItemByGuid(itemGuid); current && current->completed)
        SendEventMessage(OnItemCompleteMessageName, *current);
    // Comes after the messages, so their copies still show the range this pass was drawn from.
    if (WaveItemData* current = FindItemByGuid(itemGuid))
        ChangeQuota(*current);
    CheckForWaveCompletion();
}

bool WaveSpawner::IsElimination(const WaveItemData& item)
{
    return item.completeType == CompleteKind::EliminationKill ||
           item.completeType == CompleteKind::EliminationKillOrDespawn;
}

// Clears the items, the clock and both wave flags, so the wave starts over with its opening delay
// counted from zero.
void WaveSpawner::RepeatWaveItems()
{
    ResetWaveItems();
    _elapsedTime = 0;
    _waveCompleted = false;
    _waveStarted = false;
    ++_currentRepeat;
}

bool WaveSpawner::SpawnSingle(WaveItemData& item, RandomValuePool::Claim chance, Vec3 position)
{
    SpawnInfoData& entry = item.spawnInfoData;
    // The two GUIDs tie the spawn to its wave and item; SpawnDied and its siblings take the item's
    // GUID.
    entry.waveItemGuid = item.guid;
    entry.waveSpawnerGuid = _objectGuid;
    entry.randomChance = chance.Keep();
    // Only ever sets the flag, so an entry marked persistent by itself stays so.
    if (_markSpawnsAsPersistent)
        entry.markPersistent = true;
    return SpawnLimits::TrySpawn(entry, position, _timeOfDay, entry.ignorePlayerFOV, SpawnLimits::For(entry));
}

// Members already placed by earlier walks are counted in `placed`, and the walk stops partway
// through the list once `wanted` is reached.
bool WaveSpawner::WalkHerd(WaveItemData& item, std::uint32_t herdID, Vec3 centre, int wanted, int& placed)
{
    const SpawnInfoData& entry = item.spawnInfoData;
    bool generated = false;
    for (SpawnInfoData& member : entry.herd->herdPrefabs) {
        member.waveItemGuid = item.guid;
        member.waveSpawnerGuid = _objectGuid;
        member.markPersistent = _markSpawnsAsPersistent || entry.markPersistent;
        // The roll is fresh on each walk, so a member passed over now may join on a later one.
        const int roll = Between(1, HerdRollSides);
        if (member.probability < 1 || roll >= member.probability)
            continue;
        if (SpawnLimits::TrySpawnMember(entry, member, centre, herdID, _timeOfDay)) {
            generated = true;
            if (++placed == wanted)
                break;
        }
    }
    return generated;
}

SpawnPlacement::Spot WaveSpawner::RandomizeSpawnPosition(WaveItemData& item)
{
    // Back to the identity rotation, as the entry is reused and would keep the rotation of the
    // last spawn point.
    item.spawnInfoData.spawnRot = Quat(1, 0, 0, 0);
    SpawnPlacement::Source source;
    source.method = item.spawningMethod;
    source.splinePositioning = item.splinePositioning;
    source.origin = (item.triggerOrigin ? *item.triggerOrigin : Owner()).Position();
    source.fallback = Owner().Position();
    source.minimumSpawnRange = item.minimumSpawnRange;
    source.spawnRadius = item.spawnRadius;
    source.bounds = item.spawnAreaBounds;
    source.points = item.spawnPoints;
    source.spline = item.spline;
    source.splinePointSeparation = item.splinePointSeparation;
    source.splineSlots = item.spawnTracker.quota;
    SpawnPlacement::Spot spot = SpawnPlacement::Next(source, item.spawnPointIndex);
    // A missing point is only logged; the spawn goes ahead at the spot returned.
    if (spot.missingPoint)
        EldrithGlobal::DebugLog(&Owner(), "Error: Spawn Point was null. Spawning at WavSpawner's origin.");
    if (spot.pointRotation)
        item.spawnInfoData.spawnRot = *spot.pointRotation;
    return spot;
}

// Changes the item's own range, so changes add up over passes. Decreasing (2, 3) by (1, 1) gives
// (1, 2), (0, 1), then (0, 0), where the clamp holds it.
void WaveSpawner::ChangeQuota(WaveItemData& item)
{
    if (!item.repeatItem)
        return;
    switch (item.repeatChangeType) {
    case WaveItemData::RepeatChangeKind::NoChange: break;
    case WaveItemData::RepeatChangeKind::Increase: item.minMaxSpawns += item.repeatMinMaxChange; break;
    case WaveItemData::RepeatChangeKind::Decrease:
        item.minMaxSpawns = glm::max(item.minMaxSpawns - item.repeatMinMaxChange, Vec2(0, 0));
        break;
    }
}

}  // namespace Quorvath
