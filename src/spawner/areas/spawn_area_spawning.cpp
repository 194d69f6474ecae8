/*
 * Runs a spawn area's wave as a coroutine and settles the wave as its spawns die. Each pass draws
 * an entry for the current time of day, claims a chance value, picks a position and then tries one
 * object or a herd. The claim is moved along these steps, so a pass that stops early gives the
 * value back. SpawnDied reads _spawningComplete, which the coroutine sets last, to tell deaths
 * during spawning from later ones.
 */
#include "platform/core/random.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/areas/spawn_placement.h"
#include "spawner/data/spawner_herd.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

namespace {

/// A wave whose rules keep failing stops after this many passes for each spawn it may make.
constexpr int PassesPerSpawn = 10;

}  // namespace

// Crowded passes retry on the next frame without being counted. Idle passes wait out the interval
// but are not counted either, so an area with no list for the drawn time of day keeps polling
// until one fits or MayGoOnSpawning refuses.
Routine SpawnArea::GenerateSpawns()
{
    EldrithGlobal::DebugLog(&Owner(), "GenerateSpawns");
    co_await Seconds(_delaySpawns);
    _spawnPointIndex = 0;
    _onStartSpawningEventHandler.Fire();
    int iterations = 0;
    while (MayGoOnSpawning(iterations)) {
        const Pass pass = SpawnPass();
        if (pass == Pass::Crowded) {
            co_await NextFrame();
            continue;
        }
        if (pass == Pass::Counted)
            ++iterations;
        co_await Seconds(Interval());
    }
    EldrithGlobal::DebugLogFormat(&Owner(), "Spawning complete, Total Spawns = {}, Max Spawns = {}, iterations = {}",
                                  TotalSpawned(), _maxSpawns, iterations);
    _onSpawningCompleteEventHandler.Fire();
    // Set after the event, so a death reported from inside a handler is still only tallied in
    // _spawnsDead.
    _spawningComplete = true;
}

// One refusal ends the coroutine's loop, a pause included; it does not wait for the pause to lift.
// With _maxSpawns at 20, at most 200 counted passes are made.
bool SpawnArea::MayGoOnSpawning(int iterations) const
{
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    return !spawner.Paused && _enabled && TotalSpawned() < _maxSpawns && !spawner.DisableAreaSpawns() &&
           iterations < PassesPerSpawn * _maxSpawns;
}

SpawnArea::Pass SpawnArea::SpawnPass()
{
    const std::string timeOfDay = EldrithSpawner::Instance->RandomCurrentTimeOfDay();
    if (!_spawnsDictionary)
        return Pass::Idle;
    const auto list = _spawnsDictionary->find(timeOfDay);
    if (list == _spawnsDictionary->end() || list->second.spawnInfoData.empty())
        return Pass::Idle;
    std::vector<SpawnInfoData>& entries = list->second.spawnInfoData;
    // A reference, not a copy: the writes made here and in SpawnEntry stay on the area's own
    // entry.
    SpawnInfoData& entry = entries[static_cast<std::size_t>(Random().Range(0, static_cast<int>(entries.size())))];
    entry.spawnAreaGuid = _objectGuid;
    if (_markSpawnsAsPersistent)
        entry.markPersistent = true;
    constexpr bool honourIgnoreTotalSpawns = true;
    RandomValuePool::Claim chance = SpawnLimits::TakeChance(entry, honourIgnoreTotalSpawns);
    if (!chance) {
        EldrithGlobal::DebugLog(&Owner(), "Spawn failed On Probability Check");
        return Pass::Counted;
    }
    // This also writes the entry's rotation and steps _spawnPointIndex when spawn points are
    // walked, so a crowded retry tries the next point.
    const Vec3 position = RandomizeSpawnPosition(entry.spawnRot);
    // A larger cap allows closer spawns: radius 50 and cluster range 0.5 give 2.5 with a cap of
    // 10, and 1.25 with a cap of 20. The floor of 1 keeps a zero cap from dividing by zero.
    const float clusterRange = _spawnRadius * _clusterRange / static_cast<float>(std::max(entry.populationCap, 1));
    // A crowded pass hands its value back; the retry draws afresh.
    if (_clusterRange > 0 && SpawnLimits::IsCrowded(entry.prefab, position, clusterRange))
        return Pass::Crowded;
    SpawnEntry(entry, std::move(chance), position, timeOfDay);
    return Pass::Counted;
}

float SpawnArea::Interval() const
{
    return _spawnInterval != 0 ? _spawnInterval : 1 / EldrithSpawner::Instance->SpawnRate();
}

void SpawnArea::SpawnEntry(SpawnInfoData& entry, RandomValuePool::Claim chance, Vec3 position,
                           const std::string& timeOfDay)
{
    using SpawnType = EldrithSpawnerTypes::SpawnType;
    if (entry.spawnType == SpawnType::Herd) {
        SpawnHerd(entry, std::move(chance), position, timeOfDay);
        return;
    }
    if (entry.spawnType == SpawnType::Variants && !entry.prefabVariants.empty())
        entry.prefab = entry.prefabVariants[static_cast<std::size_t>(
            Random().Range(0, static_cast<int>(entry.prefabVariants.size())))];
    entry.randomChance = chance.Keep();
    entry.ignoreRaycast = _spawningMethod == EldrithSpawnerTypes::SpawningMethod::SpawnPoints && _conformPosition;
    SpawnLimits::TrySpawn(entry, position, timeOfDay, entry.ignorePlayerFOV, SpawnLimits::For(entry));
}

void SpawnArea::SpawnHerd(SpawnInfoData& entry, RandomValuePool::Claim chance, Vec3 position,
                          const std::string& timeOfDay)
{
    SpawnerHerd& herd = *entry.herd;
    const int wanted = Random().Range(herd.minPopulation, herd.maxPopulation);
    // No herd is opened for an empty draw, and the unkept claim returns its value here.
    if (wanted < 1)
        return;
    const std::uint32_t herdID = SpawnLimits::OpenHerd(chance);
    const Vec3 centre = _distributeHerdsFromCenter ? Owner().Position() : position;
    int placed = 0;
    // The pass limit ends the loop when members are refused. With 3 wanted and two members, the
    // first pass can place 2 and the second 1; if all are refused, it stops after 3 passes and 6
    // tries.
    for (int pass = 0; pass < wanted && placed < wanted; ++pass) {
        for (SpawnInfoData& member : herd.herdPrefabs) {
            // A member keeps its own persistence: the area marks only the entry it drew.
            member.spawnAreaGuid = _objectGuid;
            if (SpawnLimits::TrySpawnMember(entry, member, centre, herdID, timeOfDay))
                ++placed;
            if (placed == wanted)
                break;
        }
    }
    SpawnLimits::CloseHerd(herdID);
}

Vec3 SpawnArea::RandomizeSpawnPosition(Quat& rotation)
{
    SpawnPlacement::Source source;
    source.method = _spawningMethod;
    source.splinePositioning = _splinePositioning;
    source.origin = Owner().Position();
    source.fallback = source.origin;
    source.minimumSpawnRange = _minimumSpawnRange;
    source.spawnRadius = _spawnRadius;
    source.bounds = _spawnAreaBounds;
    source.points = _spawnPoints;
    source.spline = _spline;
    source.splinePointSeparation = _splinePointSeparation;
    source.splineSlots = _maxSpawns;
    const SpawnPlacement::Spot spot = SpawnPlacement::Next(source, _spawnPointIndex);
    if (spot.missingPoint)
        EldrithGlobal::DebugLog(&Owner(), "Error: Spawn Point was null. Spawning at SpawnArea's origin.");
    rotation = _conformRotation && spot.pointRotation ? *spot.pointRotation : Quat(1, 0, 0, 0);
    return spot.position;
}

void SpawnArea::SpawnDied()
{
    // Deaths that come after the count has reached zero are dropped, so completion is not
    // announced again.
    if (_spawnsInWave == 0)
        return;
    if (!_spawningComplete) {
        ++_spawnsDead;
        return;
    }
    // Deaths tallied during spawning are settled by the first one after it: 5 in the wave with 2
    // tallied leaves 3, and the present death makes it 2.
    if (_spawnsDead > 0) {
        _spawnsInWave -= _spawnsDead;
        _spawnsDead = 0;
    }
    _spawnsInWave = std::max(_spawnsInWave - 1, 0);
    if (_spawnsInWave > 0)
        return;
    if (!_resetArea) {
        _onWaveCompleteEventHandler.Fire();
        return;
    }
    if (_resetType != ResetKind::Elimination)
        return;
    _onWaveCompleteEventHandler.Fire();
    SpawnBoss();
    if (_resetRepeatType != ResetRepeatKind::UserDefined || _totalResets < _maxResets)
        PrepareReset(_resetDuration);
}

}  // namespace Quorvath
