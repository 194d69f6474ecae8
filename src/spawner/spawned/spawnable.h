#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "spawner/data/i_spawn_events.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/i_spawnable_serializer.h"

namespace Quorvath {

class BaseQuestManager;
class NavAgent;

/// The spawned object's side of the spawner: it holds the context of its spawn, decides every few seconds whether the
/// object still belongs, reports its death and hands it back to whichever service made it.
class Spawnable : public Component, public ISpawnable, public ISpawnEvents, public ISpawnableSerializer {
public:
    using SpawnedBy = EldrithSpawnerTypes::SpawnedBy;

    Ref<BaseSpawnAction> _spawnAction;
    /// Seconds between the decision to despawn and the despawn effect.
    float _despawnDelay = 5;
    float _despawnCheckInterval = 5;
    /// Metres beyond the world spawner's radius within which the object stays.
    float _despawnRangeBuffer = 15;
    /// Watch for off-mesh links while the agent is on.
    bool _requiresNavMesh = true;
    /// Runs no despawn check.
    bool _isPersistent = false;
    float _delayEnableAgent = 0;
    bool _disableAgentOnDespawn = true;
    Callbacks<> _onAwakeEventHandler;
    Callbacks<> _onAgentEnabledEventHandler;
    Callbacks<> _onAgentDisabledEventHandler;
    Callbacks<> _onSpawnedEventHandler;
    Callbacks<> _onDespawnedEventHandler;
    /// Set when a pool first hands the object out, and never cleared: an object placed in the scene keeps false.
    bool _spawned = false;
    /// A delayed despawn is under way.
    bool _isDespawning = false;
    std::string _spawnAreaGuid;
    std::string _waveSpawnerGuid;
    std::string _waveItemGuid;
    Ref<NavAgent> _navMeshAgent;
    /// A renderer of the object is in view of a camera.
    bool _isVisible = false;
    bool _spawnOutsidePlayerFOV = false;
    /// Skips the despawn tests while the object is in view.
    bool _despawnOutsidePlayerFOV = false;
    /// Saved AI state to restore after a spawn.
    std::optional<ExtraAIData> _extraAIData;
    bool _ignoreTotalSpawns = false;
    std::string _spawnCategory{EldrithSpawnerTypes::DEFAULT_SPAWN_CATEGORY_NAME};
    Vec3 _originalScale{1, 1, 1};
    /// The time-of-day window that the object was spawned for.
    std::string _timeOfDaySpawned;
    std::vector<SeasonRuleData> _seasonRules;
    std::vector<WeatherRuleData> _weatherRules;
    std::vector<QuestRuleData> _questRules;
    /// The chance value that this spawn holds.
    std::uint32_t _randomChance = 0;
    std::uint32_t _herdID = 0;
    Ref<Object> _spawnPrefab;
    SpawnedBy _spawnedBy = SpawnedBy::EldrithSpawner;
    /// The object has died since its last spawn.
    bool _isDead = false;
    /// The scene's quest manager, one for every spawnable.
    static inline Ref<BaseQuestManager> _questManager;

    Vec3 OriginalScale() const { return _originalScale; }
    const std::string& TimeOfDaySpawned() const { return _timeOfDaySpawned; }
    Ref<Object> SpawnPrefab() const { return _spawnPrefab; }

    /// The engine's calls, which variants extend.
    void OnStart() override;
    void OnCreate() override;
    void OnBecameVisible() override { _isVisible = true; }
    void OnBecameInvisible() override { _isVisible = false; }

    /// Reports the death to the object's area, wave and quest manager, then despawns it after the delay.
    virtual void OnDeath();
    void OnSpawned() override;
    void OnDespawned() override;
    void OnSave() override {}
    void OnLoad() override {}
    /// Starts the despawn check unless the object is persistent, and switches the agent on after its delay.
    virtual void SpawnActionComplete();
    void EnableNavMeshAgent(bool enable) override;
    /// Hands the object back to the service that made it; an object placed in the scene is destroyed.
    virtual void DespawnActionComplete();
    bool AllowDespawn() override { return true; }
    std::vector<std::string> SerializeData() override { return {}; }
    void DeserializeData(const ExtraAIData& data) override;

    Object& GetGameObject() const override { return Owner(); }
    void SetSpawnAction(Ref<BaseSpawnAction> action) override { _spawnAction = action; }
    const std::string& GetTimeOfDaySpawned() const override { return _timeOfDaySpawned; }
    void SetTimeOfDaySpawned(std::string name) override { _timeOfDaySpawned = std::move(name); }
    const std::vector<WeatherRuleData>& GetWeatherRules() const override { return _weatherRules; }
    void SetWeatherRules(const std::vector<WeatherRuleData>& rules) override { _weatherRules = rules; }
    const std::vector<SeasonRuleData>& GetSeasonRules() const override { return _seasonRules; }
    void SetSeasonRules(const std::vector<SeasonRuleData>& rules) override { _seasonRules = rules; }
    const std::vector<QuestRuleData>& GetQuestRules() const override { return _questRules; }
    void SetQuestRules(const std::vector<QuestRuleData>& rules) override { _questRules = rules; }
    Ref<Object> GetSpawnPrefab() const override { return _spawnPrefab; }
    void SetSpawnPrefab(Ref<Object> prefab) override { _spawnPrefab = prefab; }
    bool GetRequiresNavMesh() const override { return _requiresNavMesh; }
    void SetRequiresNavMesh(bool requiresNavMesh) override { _requiresNavMesh = requiresNavMesh; }
    bool GetIsPersistent() const override { return _isPersistent; }
    void SetIsPersistent(bool isPersistent) override { _isPersistent = isPersistent; }
    bool GetIgnoreTotalSpawns() const override { return _ignoreTotalSpawns; }
    void SetIgnoreTotalSpawns(bool ignoreTotalSpawns) override { _ignoreTotalSpawns = ignoreTotalSpawns; }
    float GetDespawnDelay() const override { return _despawnDelay; }
    void SetDespawnDelay(float delay) override { _despawnDelay = delay; }
    float GetDespawnCheckInterval() const override { return _despawnCheckInterval; }
    void SetDespawnCheckInterval(float interval) override { _despawnCheckInterval = interval; }
    float GetDespawnRangeBuffer() const override { return _despawnRangeBuffer; }
    void SetDespawnRangeBuffer(float buffer) override { _despawnRangeBuffer = buffer; }
    void SetOriginalScale(Vec3 scale) override { _originalScale = scale; }
    Vec3 GetOriginalScale() const override { return _originalScale; }
    void SetSpawnArea(std::string guid) override { _spawnAreaGuid = std::move(guid); }
    const std::string& GetSpawnAreaGuid() const override { return _spawnAreaGuid; }
    Ref<SpawnArea> GetSpawnArea() const override;
    void SetWaveSpawner(std::string spawnerGuid, std::string itemGuid) override;
    const std::string& GetWaveSpawnerGuid() const override { return _waveSpawnerGuid; }
    const std::string& GetWaveItemGuid() const override { return _waveItemGuid; }
    Ref<WaveSpawner> GetWaveSpawner() const override;
    void SetSpawnedBy(SpawnedBy spawnedBy) override { _spawnedBy = spawnedBy; }
    SpawnedBy GetSpawnedBy() const override { return _spawnedBy; }
    void SetSpawnOutsidePlayerFOV(bool outsideFOV) override { _spawnOutsidePlayerFOV = outsideFOV; }
    bool GetSpawnOutsidePlayerFOV() const override { return _spawnOutsidePlayerFOV; }
    void SetDespawnOutsidePlayerFOV(bool outsideFOV) override { _despawnOutsidePlayerFOV = outsideFOV; }
    bool GetDespawnOutsidePlayerFOV() const override { return _despawnOutsidePlayerFOV; }
    /// Starts a delayed despawn unless one is under way.
    void ForceDespawn() override;
    void ImportSettings(const SpawnableSettingsObject& settings) override;
    void ExportSettings() override {}
    void SetExtraAIData(const ExtraAIData& data) override { _extraAIData = data; }
    void SetRandomChance(std::uint32_t value) override { _randomChance = value; }
    std::uint32_t GetRandomChance() const override { return _randomChance; }
    void SetHerdID(std::uint32_t herdID) override { _herdID = herdID; }
    std::uint32_t GetHerdID() const override { return _herdID; }
    void SetSpawnCategory(std::string name) override { _spawnCategory = std::move(name); }
    const std::string& GetSpawnCategory() const override { return _spawnCategory; }

protected:
    bool IsActionPerforming() const;

private:
    friend Reflection<Spawnable>;

    /// What the object was made with, so that each reuse starts as the template does.
    bool _templateIsPersistent = false;
    /// This spawn has asked its service to take it back; a spawn asks only once.
    bool _handedBack = false;

    Routine DespawnCheck();
    Routine DelayedDespawn();
    Routine DelayedEnableAgent(float delay);
    Routine OffMeshLinkWatch();
    /// Why the object no longer belongs here, or null while it does.
    const char* DespawnReason() const;
    void HandBack();
};

}  // namespace Quorvath
