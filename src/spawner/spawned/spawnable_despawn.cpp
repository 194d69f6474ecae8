#include "platform/navigation/nav_agent.h"
#include "spawner/actions/base_spawn_action.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/spawned/spawnable.h"
#include "spawner/world/eldrith_spawner.h"

// The despawn policy: when a spawn stops belonging to the world around the player, and how it leaves.
namespace Quorvath {

Routine Spawnable::DespawnCheck()
{
    if (IsActionPerforming() || !AllowDespawn())
        co_return;
    co_await Seconds(_despawnCheckInterval);
    for (;;) {
        // An AI that is busy (in a fight, say) keeps its place until something else removes it.
        if (!AllowDespawn())
            co_return;
        const bool isHiddenByView = _despawnOutsidePlayerFOV && _isVisible;
        // A check that still finds the object out of place while its despawn is pending decides again.
        if (!isHiddenByView)
            if (const char* reason = DespawnReason()) {
                EldrithGlobal::DebugLog(&Owner(), reason, true);
                Start("DelayedDespawn", DelayedDespawn());
            }
        if (IsActionPerforming() || !AllowDespawn())
            co_return;
        co_await Seconds(_despawnCheckInterval);
    }
}

const char* Spawnable::DespawnReason() const
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    if (!spawner)
        return nullptr;
    const Vec3 position = Owner().Position();
    if (const Ref<Object> player = spawner->PlayerTransform();
        player && Distance(player->Position(), position) > spawner->SpawnRadius() + _despawnRangeBuffer)
        return "Despawning due to Out of Range.";
    if (!spawner->IsInCurrentTimeOfDay(_timeOfDaySpawned))
        return "Despawning due to Time of Day.";
    if (!spawner->IsWithinSeasonParameters(_seasonRules))
        return "Despawning due to Season.";
    if (!spawner->IsInCurrentWeatherConditions(_weatherRules, position.y))
        return "Despawning due to Weather.";
    if (!spawner->IsQuestStatusValid(_questRules))
        return "Despawning due to Quest Status.";
    return nullptr;
}

Routine Spawnable::DelayedDespawn()
{
    _isDespawning = true;
    co_await EndOfFrame();
    co_await Seconds(_despawnDelay);
    if (_disableAgentOnDespawn)
        EnableNavMeshAgent(false);
    if (!_spawnAction) {
        DespawnActionComplete();
        co_return;
    }
    // An action ignores a request while it plays, so a despawn decided during the spawn effect waits for its end.
    while (_spawnAction->IsPerforming())
        co_await NextFrame();
    _spawnAction->PerformDespawnAction();
}

Routine Spawnable::OffMeshLinkWatch()
{
    const Ref<NavAgent> agent = _navMeshAgent;
    agent->autoTraverseOffMeshLink = false;
    for (;;) {
        while (!agent->IsOnOffMeshLink())
            co_await NextFrame();
        const Vec3 target = agent->OffMeshLinkEnd() + WorldUp * agent->baseOffset;
        const float duration = agent->speed > 0 ? Time::Delta() / agent->speed : 0;
        float elapsed = 0;
        while (elapsed < duration) {
            Object& body = agent->Owner();
            body.SetPosition(MoveTowards(body.Position(), target, agent->speed * Time::Delta()));
            co_await EndOfFrame();
            elapsed += Time::Delta();
        }
        agent->CompleteOffMeshLink();
        co_await NextFrame();
    }
}

}  // namespace Quorvath
