#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/reflect/ref.h"
#include "spawner/data/rule_data.h"
#include "spawner/data/spawn_save_data.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

class BaseSpawnAction;
class Object;
class SpawnArea;
class SpawnableSettingsObject;
class WaveSpawner;

/// A spawned object's side of the spawner's contract: the spawners write each spawn's context through it, and read it
/// back. Callers take the first one on the instance or below it.
class ISpawnable {
public:
    virtual ~ISpawnable() = default;

    virtual Object& GetGameObject() const = 0;
    /// Keeps the reference only.
    virtual void SetSpawnAction(Ref<BaseSpawnAction> action) = 0;
    virtual const std::string& GetTimeOfDaySpawned() const = 0;
    virtual void SetTimeOfDaySpawned(std::string name) = 0;
    virtual const std::vector<WeatherRuleData>& GetWeatherRules() const = 0;
    /// Keeps a copy.
    virtual void SetWeatherRules(const std::vector<WeatherRuleData>& rules) = 0;
    virtual const std::vector<SeasonRuleData>& GetSeasonRules() const = 0;
    /// Keeps a copy.
    virtual void SetSeasonRules(const std::vector<SeasonRuleData>& rules) = 0;
    virtual const std::vector<QuestRuleData>& GetQuestRules() const = 0;
    /// Keeps a copy.
    virtual void SetQuestRules(const std::vector<QuestRuleData>& rules) = 0;
    virtual Ref<Object> GetSpawnPrefab() const = 0;
    virtual void SetSpawnPrefab(Ref<Object> prefab) = 0;
    virtual bool GetRequiresNavMesh() const = 0;
    virtual void SetRequiresNavMesh(bool requiresNavMesh) = 0;
    virtual bool GetIsPersistent() const = 0;
    virtual void SetIsPersistent(bool isPersistent) = 0;
    virtual bool GetIgnoreTotalSpawns() const = 0;
    virtual void SetIgnoreTotalSpawns(bool ignoreTotalSpawns) = 0;
    virtual float GetDespawnDelay() const = 0;
    virtual void SetDespawnDelay(float delay) = 0;
    virtual float GetDespawnCheckInterval() const = 0;
    virtual void SetDespawnCheckInterval(float interval) = 0;
    virtual float GetDespawnRangeBuffer() const = 0;
    virtual void SetDespawnRangeBuffer(float buffer) = 0;
    /// The template's own scale, which the instance's scale effects start from.
    virtual void SetOriginalScale(Vec3 scale) = 0;
    virtual Vec3 GetOriginalScale() const = 0;
    virtual void SetSpawnArea(std::string guid) = 0;
    virtual const std::string& GetSpawnAreaGuid() const = 0;
    /// The spawn area that the GUID names now, or none.
    virtual Ref<SpawnArea> GetSpawnArea() const = 0;
    virtual void SetWaveSpawner(std::string spawnerGuid, std::string itemGuid) = 0;
    virtual const std::string& GetWaveSpawnerGuid() const = 0;
    virtual const std::string& GetWaveItemGuid() const = 0;
    /// The wave spawner that the GUID names now, or none.
    virtual Ref<WaveSpawner> GetWaveSpawner() const = 0;
    virtual void SetSpawnedBy(EldrithSpawnerTypes::SpawnedBy spawnedBy) = 0;
    virtual EldrithSpawnerTypes::SpawnedBy GetSpawnedBy() const = 0;
    /// Whether it may go now.
    virtual bool AllowDespawn() = 0;
    virtual void SetSpawnOutsidePlayerFOV(bool outsideFOV) = 0;
    virtual bool GetSpawnOutsidePlayerFOV() const = 0;
    virtual void SetDespawnOutsidePlayerFOV(bool outsideFOV) = 0;
    virtual bool GetDespawnOutsidePlayerFOV() const = 0;
    /// Goes at once, through its despawn action.
    virtual void ForceDespawn() = 0;
    virtual void ImportSettings(const SpawnableSettingsObject& settings) = 0;
    virtual void ExportSettings() = 0;
    virtual void EnableNavMeshAgent(bool enable) = 0;
    virtual void SetExtraAIData(const ExtraAIData& data) = 0;
    virtual void OnSave() = 0;
    virtual void OnLoad() = 0;
    /// The chance value that the spawn holds: 0 for none, 999 for one from outside the chance pool.
    virtual void SetRandomChance(std::uint32_t value) = 0;
    virtual std::uint32_t GetRandomChance() const = 0;
    virtual void SetHerdID(std::uint32_t herdID) = 0;
    virtual std::uint32_t GetHerdID() const = 0;
    virtual void SetSpawnCategory(std::string name) = 0;
    virtual const std::string& GetSpawnCategory() const = 0;
};

}  // namespace Quorvath
