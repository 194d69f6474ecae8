/*
 * Reports its object's spawn, death and despawn to the scene's display as changes to the count and
 * score. A count of 5 falls to 4 at a death and stays there at the despawn that follows.
 */
#include "spawner/extras/spawn_tracker.h"

#include "platform/reflect/reflect.h"
#include "spawner/extras/spawn_tracker_manager.h"

namespace Quorvath {

REFLECT(SpawnTracker, FIELDS(_pointsValue, _hasDied), OPERATIONS(OnSpawned, OnDespawned, OnDeath));

void SpawnTracker::OnSpawned()
{
    // An object used again after a death still carries the flag; left set, it would keep the next
    // despawn off the count.
    _hasDied = false;
    const Ref<SpawnTrackerManager> display = SpawnTrackerManager::Instance();
    display->SetSpawnCount(display->SpawnCount() + 1);
}

void SpawnTracker::OnDeath()
{
    _hasDied = true;
    const Ref<SpawnTrackerManager> display = SpawnTrackerManager::Instance();
    display->SetSpawnCount(display->SpawnCount() - 1);
    display->SetScore(display->Score() + _pointsValue);
}

void SpawnTracker::OnDespawned()
{
    // A death has already taken it off the count.
    if (_hasDied)
        return;
    const Ref<SpawnTrackerManager> display = SpawnTrackerManager::Instance();
    display->SetSpawnCount(display->SpawnCount() - 1);
}

}  // namespace Quorvath
