#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "spawner/data/spawner_types.h"

namespace Quorvath {

class BaseQuestManager;
class BaseSpawnAction;
class NavAgent;
class SpawnArea;
class SpawnableSettingsObject;
class WaveSpawner;
struct ExtraAIData;
struct QuestRuleData;
struct SeasonRuleData;
struct WeatherRuleData;

/// The spawned object's side of the spawner: it holds the context of its spawn, decides every few seconds whether the
/// object still belongs, reports its death and hands it back to whichever service made it.
class Spawnable : public Component {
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
    void OnDisable() override;

    /// Reports the death to the object's area, wave and quest manager, then despawns it after the delay.
    virtual void OnDeath();
    virtual void OnSpawned();
    virtual void OnDespawned();
    virtual void OnSave() {}
    virtual void OnLoad() {}
    /// Starts the despawn check unless the object is persistent, and switches the agent on after its delay.
    virtual void SpawnActionComplete();
    virtual void EnableNavMeshAgent(bool enable);
    /// Hands the object back to the service that made it; an object placed in the scene is destroyed.
    virtual void DespawnActionComplete();
    virtual bool AllowDespawn() { return true; }
    virtual std::vector<std::string> SerializeData() { return {}; }
    virtual void DeserializeData(const ExtraAIData& data);

    Object& GetGameObject() const { return Owner(); }
    void SetSpawnAction(Ref<BaseSpawnAction> action) { _spawnAction = action; }
    const std::string& GetTimeOfDaySpawned() const { return _timeOfDaySpawned; }
    void SetTimeOfDaySpawned(std::string name) { _timeOfDaySpawned = std::move(name); }
    const std::vector<WeatherRuleData>& GetWeatherRules() const { return _weatherRules; }
    void SetWeatherRules(const std::vector<WeatherRuleData>& rules);
    const std::vector<SeasonRuleData>& GetSeasonRules() const { return _seasonRules; }
    void SetSeasonRules(const std::vector<SeasonRuleData>& rules);
    const std::vector<QuestRuleData>& GetQuestRules() const { return _questRules; }
    void SetQuestRules(const std::vector<QuestRuleData>& rules);
    Ref<Object> GetSpawnPrefab() const { return _spawnPrefab; }
    void SetSpawnPrefab(Ref<Object> prefab) { _spawnPrefab = prefab; }
    bool GetRequiresNavMesh() const { return _requiresNavMesh; }
    void SetRequiresNavMesh(bool required) { _requiresNavMesh = required; }
    bool GetIsPersistent() const { return _isPersistent; }
    void SetIsPersistent(bool persistent) { _isPersistent = persistent; }
    bool GetIgnoreTotalSpawns() const { return _ignoreTotalSpawns; }
    void SetIgnoreTotalSpawns(bool ignore) { _ignoreTotalSpawns = ignore; }
    float GetDespawnDelay() const { return _despawnDelay; }
    void SetDespawnDelay(float delay) { _despawnDelay = delay; }
    float GetDespawnCheckInterval() const { return _despawnCheckInterval; }
    void SetDespawnCheckInterval(float interval) { _despawnCheckInterval = interval; }
    float GetDespawnRangeBuffer() const { return _despawnRangeBuffer; }
    void SetDespawnRangeBuffer(float buffer) { _despawnRangeBuffer = buffer; }
    void SetOriginalScale(Vec3 scale) { _originalScale = scale; }
    Vec3 GetOriginalScale() const { return _originalScale; }
    void SetSpawnArea(std::string guid) { _spawnAreaGuid = std::move(guid); }
    const std::string& GetSpawnAreaGuid() const { return _spawnAreaGuid; }
    /// The area that the world spawner finds under the object's link; null when it is gone.
    Ref<SpawnArea> GetSpawnArea() const;
    void SetWaveSpawner(std::string spawnerGuid, std::string itemGuid);
    const std::string& GetWaveSpawnerGuid() const { return _waveSpawnerGuid; }
    const std::string& GetWaveItemGuid() const { return _waveItemGuid; }
    Ref<WaveSpawner> GetWaveSpawner() const;
    void SetSpawnedBy(SpawnedBy spawnedBy) { _spawnedBy = spawnedBy; }
    SpawnedBy GetSpawnedBy() const { return _spawnedBy; }
    void SetSpawnOutsidePlayerFOV(bool outside) { _spawnOutsidePlayerFOV = outside; }
    bool GetSpawnOutsidePlayerFOV() const { return _spawnOutsidePlayerFOV; }
    void SetDespawnOutsidePlayerFOV(bool outside) { _despawnOutsidePlayerFOV = outside; }
    bool GetDespawnOutsidePlayerFOV() const { return _despawnOutsidePlayerFOV; }
    /// Starts a delayed despawn unless one is under way.
    void ForceDespawn();
    void ImportSettings(const SpawnableSettingsObject& settings);
    void ExportSettings() {}
    void SetExtraAIData(const ExtraAIData& data);
    void SetRandomChance(std::uint32_t chance) { _randomChance = chance; }
    std::uint32_t GetRandomChance() const { return _randomChance; }
    void SetHerdID(std::uint32_t herd) { _herdID = herd; }
    std::uint32_t GetHerdID() const { return _herdID; }
    void SetSpawnCategory(std::string category) { _spawnCategory = std::move(category); }
    const std::string& GetSpawnCategory() const { return _spawnCategory; }

protected:
    void StartDespawnCheck();
    void StartDelayedDespawn();

private:
    friend Reflection<Spawnable>;

    /// What the object was made with, so that each reuse starts as the template does.
    bool _templateIsPersistent = false;

    Routine DespawnCheck();
    Routine DelayedDespawn();
    Routine DelayedEnableAgent(float delay);
    Routine OffMeshLinkWatch();
    /// The reason that the object no longer belongs, or null while it does.
    const char* DespawnReason() const;
    void HandBack();
};

}  // namespace Quorvath
