/*
 * Registers the wave item types with the reflection layer and gives an item its guid. Triggers,
 * spawn routines and spawn reports refer to an item by that guid rather than by address, because
 * the list that holds the items may move them in memory.
 */
#include "spawner/waves/wave_item_data.h"

#include "platform/reflect/reflect.h"
#include "spawner/areas/base_spline.h"
#include "spawner/areas/spawn_area_bounds.h"

namespace Quorvath {

// Auto may start once prepared, WaveItemComplete after its named dependency completes, and Manual
// when AllowWaveToStart names it.
REFLECT_ENUM(WaveItemData::StartKind, Auto, Manual, WaveItemComplete);
// The two elimination kinds are judged by comparing the counters with the quota; AutoComplete
// items do not hold back the wave.
REFLECT_ENUM(WaveItemData::CompleteKind, AutoComplete, SpawningComplete, EliminationKill, EliminationKillOrDespawn);
REFLECT_ENUM(WaveItemData::RepeatChangeKind, NoChange, Increase, Decrease);
REFLECT(WaveItemData::SpawnTracker, FIELDS(quota, totalSpawns, spawnsKilled, spawnsMissed));
REFLECT(WaveItemData,
        FIELDS(itemName, guid, startType, delayStartWave, waveItemDependency, spawnInfoData, spawningTriggerMethod,
               spawningMethod, spline, splinePositioning, clusterRange, overrideTriggerRadius, triggerOrigin,
               spawnRadius, minimumSpawnRange, spawnPoints, spawnAreaBounds, minMaxSpawns, randomizeSpawnInterval,
               randomizeForEach, spawnInterval, spawnIntervalMax, splinePath, repeatItem, repeatType, numberOfRepeats,
               repeatDelay, repeatChangeType, repeatMinMaxChange, completeType, disable, spawnTracker, started,
               canStart, completed, paused, spawnPointIndex, splineLength, splinePointSeparation,
               originalMinMaxSpawns));
REFLECT(WaveInfoData, FIELDS(waveItems));

void WaveItemData::GenerateGuid()
{
    IEldrithGuid::GenerateInto(guid);
}

}  // namespace Quorvath
