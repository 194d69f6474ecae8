/*
 * Runs a spawned object's life from the pool's hand-out to its return. OnSpawned marks the spawn
 * live and plays the spawn action, or goes straight to SpawnActionComplete, which starts the
 * despawn check and the agent's delay. A death, ForceDespawn or a failed check starts
 * DelayedDespawn, which leads through DespawnActionComplete to HandBack. OnDespawned then stops
 * what is still running and resets the state that the next reuse depends on.
 */
#include "spawner/spawned/spawnable.h"

#include "platform/navigation/nav_agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"
#include "spawner/actions/base_spawn_action.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/quests/base_quest_manager.h"
#include "spawner/spawned/spawnable_settings_object.h"
#include "spawner/utility/utility.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(Spawnable,
        FIELDS(_spawnAction, _despawnDelay, _despawnCheckInterval, _despawnRangeBuffer, _requiresNavMesh, _isPersistent,
               _delayEnableAgent, _disableAgentOnDespawn, _onAwakeEventHandler, _onAgentEnabledEventHandler,
               _onAgentDisabledEventHandler, _onSpawnedEventHandler, _onDespawnedEventHandler, _spawned, _isDespawning,
               _spawnAreaGuid, _waveSpawnerGuid, _waveItemGuid, _navMeshAgent, _isVisible, _spawnOutsidePlayerFOV,
               _despawnOutsidePlayerFOV, _ignoreTotalSpawns, _spawnCategory, _originalScale, _timeOfDaySpawned,
               _seasonRules, _weatherRules, _questRules, _randomChance, _herdID, _spawnPrefab, _spawnedBy, _isDead),
        PROPERTY(OriginalScale, GetOriginalScale, SetOriginalScale),
        PROPERTY(TimeOfDaySpawned, GetTimeOfDaySpawned, SetTimeOfDaySpawned),
        PROPERTY(SpawnPrefab, GetSpawnPrefab, SetSpawnPrefab),
        OPERATIONS(OnDeath, OnSpawned, OnDespawned, OnSave, OnLoad, SpawnActionComplete, EnableNavMeshAgent,
                   DespawnActionComplete, AllowDespawn, ForceDespawn, ExportSettings, SetIsPersistent, GetIsPersistent,
                   SetDespawnDelay, SetDespawnCheckInterval, SetDespawnRangeBuffer, SetRequiresNavMesh,
                   SetIgnoreTotalSpawns, SetExtraAIData, ImportSettings));

void Spawnable::OnCreate()
{
    // Inactive children are searched too, so an agent on an object that is switched off is still
    // found.
    _navMeshAgent = Owner().GetInChildren<NavAgent>(Inactive::Include);
    // Taken before the awake callbacks run, so a listener that changes _isPersistent does not
    // alter what OnDespawned restores.
    _templateIsPersistent = _isPersistent;
    _onAwakeEventHandler.Fire();
    if (!_questManager)
        _questManager = Find<BaseQuestManager>();
    if (_spawnAction) {
        _spawnAction->OnSpawnActionComplete.Add(this, &Spawnable::SpawnActionComplete);
        _spawnAction->OnDespawnActionComplete.Add(this, &Spawnable::DespawnActionComplete);
    }
}

void Spawnable::OnStart()
{
    // An object already handed out gets its agent through SpawnActionComplete, so a delay started
    // here as well would be a second one.
    if (_spawned)
        return;
    if (_spawnAction)
        _spawnAction->FinalSpawnState();
    Start("DelayedEnableAgent", DelayedEnableAgent(_delayEnableAgent));
}

void Spawnable::OnSpawned()
{
    _onSpawnedEventHandler.Fire();
    _isDead = false;
    _spawned = true;
    // Reopens HandBack for this spawn; left true from the last one, it would make HandBack return
    // at once and the object would stay out.
    _handedBack = false;
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    if (spawner && spawner->GenerateNavMesh() && !Owner().Get<RigidBody>())
        Owner().Add<RigidBody>([](RigidBody& body) {
            // A kinematic body without gravity is not moved by forces or falling; an object that
            // already has a body keeps its own settings.
            body.isKinematic = true;
            body.useGravity = false;
        });
    if (_spawnAction)
        _spawnAction->PerformSpawnAction();
    else
        SpawnActionComplete();
}

void Spawnable::SpawnActionComplete()
{
    // Read only at this moment: DespawnCheck does not look at the flag again, so making the object
    // persistent later does not end a running check.
    if (!_isPersistent)
        Restart("DespawnCheck", DespawnCheck());
    Start("DelayedEnableAgent", DelayedEnableAgent(_delayEnableAgent));
}

void Spawnable::EnableNavMeshAgent(bool enable)
{
    if (_navMeshAgent)
        _navMeshAgent->SetEnabled(enable);
    // The callbacks below fire even without an agent, but the watch uses the agent without a null
    // test and so must not start without one.
    const bool watchesLinks = _requiresNavMesh && _navMeshAgent;
    if (enable) {
        _onAgentEnabledEventHandler.Fire();
        if (watchesLinks)
            Start("OffMeshLinkWatch", OffMeshLinkWatch());
    } else {
        _onAgentDisabledEventHandler.Fire();
        // The watch loops without end, so it has to be stopped from outside.
        if (watchesLinks)
            StopRoutine("OffMeshLinkWatch");
    }
}

void Spawnable::OnDeath()
{
    // OnDespawned reads this and leaves out SpawnDespawned for a dead object, so the wave is told
    // of a death and not of a despawn as well.
    _isDead = true;
    if (!_spawnAreaGuid.empty())
        if (const Ref<SpawnArea> area = GetSpawnArea())
            area->SpawnDied();
    if (!_waveSpawnerGuid.empty())
        if (const Ref<WaveSpawner> waves = GetWaveSpawner())
            waves->SpawnDied(_waveItemGuid);
    if (_questManager)
        _questManager->OnPrefabDestroy(_spawnPrefab);
    // Even during a despawn under way: the first delay to end hands the object back, and the hand-back ends the rest.
    Start("DelayedDespawn", DelayedDespawn());
}

void Spawnable::ForceDespawn()
{
    if (!_isDespawning)
        Start("DelayedDespawn", DelayedDespawn());
}

void Spawnable::DespawnActionComplete()
{
    if (!_spawned) {
        Destroy(Owner());
        return;
    }
    // The hand-back comes first, so _timeOfDaySpawned still names this spawn's window while the
    // service's Despawn runs.
    HandBack();
    _timeOfDaySpawned.clear();
    _isDespawning = false;
}

void Spawnable::HandBack()
{
    // The first call finds false, leaves true and goes on; a second one, as when a death falls
    // into a pending despawn, finds true and stops. The flag is set before Despawn runs, so a call
    // made from within it stops here too.
    if (std::exchange(_handedBack, true))
        return;
    if (_spawnedBy == SpawnedBy::EldrithGlobal)
        EldrithGlobal::Instance->Despawn(Owner());
    else
        EldrithSpawner::Instance->Despawn(Owner());
}

void Spawnable::OnDespawned()
{
    if (!_isDead)
        if (const Ref<WaveSpawner> waves = GetWaveSpawner())
            waves->SpawnDespawned(_waveItemGuid);
    _onDespawnedEventHandler.Fire();
    StopRoutine("DespawnCheck");
    // A reused instance starts as its template does, whatever its last spawn was doing when it was taken back.
    StopRoutine("DelayedDespawn");
    // A stopped DelayedDespawn no longer reaches the line that clears this, and a leftover true
    // would make ForceDespawn ignore requests in the next spawn.
    _isDespawning = false;
    _isPersistent = _templateIsPersistent;
}

void Spawnable::DeserializeData(const ExtraAIData& /*data*/) {}

Ref<SpawnArea> Spawnable::GetSpawnArea() const
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    // Without a world spawner the result is an empty reference, which callers test before use.
    return spawner ? spawner->GetSpawnAreaByGuid(_spawnAreaGuid) : Ref<SpawnArea>();
}

Ref<WaveSpawner> Spawnable::GetWaveSpawner() const
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    return spawner ? spawner->GetWaveSpawnerByGuid(_waveSpawnerGuid) : Ref<WaveSpawner>();
}

void Spawnable::SetWaveSpawner(std::string spawnerGuid, std::string itemGuid)
{
    _waveSpawnerGuid = std::move(spawnerGuid);
    _waveItemGuid = std::move(itemGuid);
}

void Spawnable::ImportSettings(const SpawnableSettingsObject& settings)
{
    Utility::ImportSpawnableSettings(*this, settings);
}

bool Spawnable::IsActionPerforming() const
{
    // Without an action the answer is false, so this test does not end DespawnCheck for an object
    // that has no effects.
    return _spawnAction && _spawnAction->IsPerforming();
}

Routine Spawnable::DelayedEnableAgent(float delay)
{
    co_await Seconds(delay);
    // Goes through EnableNavMeshAgent so that the callbacks and the link watch start along with
    // the agent.
    EnableNavMeshAgent(true);
}

}  // namespace Quorvath
