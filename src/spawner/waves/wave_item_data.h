#pragma once

#include <string>
#include <vector>

#include "spawner/areas/spawn_area.h"

namespace Quorvath {

/// One group of a wave: what it spawns, where, how its trigger fires, how many a pass makes and when it is complete.
struct WaveItemData : IEldrithGuid {
    enum class StartKind { Auto = 0, Manual = 1, WaveItemComplete = 2 };
    enum class CompleteKind {
        AutoComplete = 0,
        SpawningComplete = 1,
        EliminationKill = 2,
        EliminationKillOrDespawn = 3
    };
    enum class RepeatChangeKind { NoChange = 0, Increase = 1, Decrease = 2 };

    /// The counters of the current pass.
    struct SpawnTracker {
        /// Spawns this pass must produce.
        int quota = 0;
        /// The item's spawns alive now.
        int totalSpawns = 0;
        int spawnsKilled = 0;
        /// Spawns that left without dying.
        int spawnsMissed = 0;

        void Reset() { *this = {}; }
    };

    std::string itemName;
    std::string guid;
    StartKind startType = StartKind::Auto;
    /// Wave seconds before an `Auto` item may start; 0 is none.
    float delayStartWave = 0;
    /// The item whose completion lets a `WaveItemComplete` item start.
    std::string waveItemDependency;
    SpawnInfoData spawnInfoData;
    EldrithSpawnerTypes::SpawningTriggerMethod spawningTriggerMethod =
        EldrithSpawnerTypes::SpawningTriggerMethod::GlobalRadius;
    EldrithSpawnerTypes::SpawningMethod spawningMethod = EldrithSpawnerTypes::SpawningMethod::SpawnRadius;
    Ref<BaseSpline> spline;
    EldrithSpawnerTypes::SplinePositioning splinePositioning = EldrithSpawnerTypes::SplinePositioning::Start;
    /// Above 0, a spawn waits while an instance of its template is this near.
    float clusterRange = 4;
    float overrideTriggerRadius = 5;
    /// The wave spawner's own object when empty.
    Ref<Object> triggerOrigin;
    float spawnRadius = 3;
    float minimumSpawnRange = 0;
    std::vector<SpawnArea::SpawnPoint> spawnPoints;
    std::vector<Ref<SpawnAreaBounds>> spawnAreaBounds;
    /// The quota range of one pass; only the whole parts count.
    Vec2 minMaxSpawns{1, 1};
    bool randomizeSpawnInterval = false;
    /// Draws a new interval after every attempt rather than once a pass.
    bool randomizeForEach = false;
    float spawnInterval = 0;
    float spawnIntervalMax = 0;
    Ref<Object> splinePath;
    bool repeatItem = false;
    SpawnArea::ResetRepeatKind repeatType = SpawnArea::ResetRepeatKind::UserDefined;
    /// The item runs one pass more than this.
    int numberOfRepeats = 0;
    float repeatDelay = 0;
    RepeatChangeKind repeatChangeType = RepeatChangeKind::NoChange;
    Vec2 repeatMinMaxChange{0, 0};
    CompleteKind completeType = CompleteKind::SpawningComplete;
    bool disable = false;
    SpawnTracker spawnTracker;
    bool started = false;
    bool canStart = false;
    bool completed = false;
    bool paused = false;
    int spawnPointIndex = 0;
    float splineLength = 0;
    float splinePointSeparation = 0;
    Vec2 originalMinMaxSpawns{0, 0};

    /// Neither holds back the wave's completion nor waits for it.
    bool RepeatsWithoutEnd() const { return repeatItem && repeatType == SpawnArea::ResetRepeatKind::Unlimited; }

    void GenerateGuid() override;
    const std::string& GetGuid() const override { return guid; }
    void SetGuid(std::string_view value) override { guid = value; }
};

/// A list of wave items that nothing in play reads.
struct WaveInfoData {
    std::vector<WaveItemData> waveItems;
};

}  // namespace Quorvath
