/*
 * Builds its own trigger collider on creation and, when a tagged object enters, disarms itself and
 * spawns after a delay. The request goes straight to the world spawner, past the rules that area
 * entries meet.
 */
#include "spawner/areas/spawn_on_trigger.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/flex_collider.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(SpawnOnTrigger,
        FIELDS(_spawnPrefab, _triggerTag, _triggerRange, _spawnDelay, _spawnPos, _populationCap, _onSpawnEventHandler,
               _collider, _isTriggered),
        OPERATIONS(TriggerRange, IsTriggered, SetIsTriggered));

void SpawnOnTrigger::OnCreate()
{
    // The world spawner must exist by now, since its mode selects the collider's kind.
    _collider = Owner().Add<FlexCollider>();
    _collider->CreateCollider(EldrithSpawner::Instance->_spawnMode != EldrithSpawnerTypes::SpawnMode::SpawnIn2D);
    _collider->SetRadius(_triggerRange);
    _collider->SetTrigger(true);
    if (const Ref<PoolManager> pools = SpawnLimits::ScenePoolManager())
        SpawnLimits::RegisterPool(*pools, _spawnPrefab, _populationCap);
}

void SpawnOnTrigger::SetIsTriggered(bool value)
{
    // The flag and the collider are switched together, so an armed trigger has an enabled
    // collider. The collider comes from OnCreate, which must have run first.
    _isTriggered = value;
    _collider->SetColliderEnabled(!value);
}

void SpawnOnTrigger::OnTriggerEnter(Collider& other)
{
    if (_isTriggered || !other.Owner().HasTag(_triggerTag))
        return;
    // It fires once until it is armed again.
    SetIsTriggered(true);
    Start("SpawnAfterDelay", SpawnAfterDelay());
}

Routine SpawnOnTrigger::SpawnAfterDelay()
{
    // The position is read after the wait, so a target that moves meanwhile is followed. The event
    // fires before the request and says nothing about its success.
    co_await Seconds(_spawnDelay);
    _onSpawnEventHandler.Fire();
    // The spawn faces the way the trigger faces, wherever it is placed.
    const Vec3 position = (_spawnPos ? *_spawnPos : Owner()).Position();
    EldrithSpawner::Instance->TrySpawn(SpawnLimits::DirectRequest(_spawnPrefab, position, Owner().Rotation()));
}

}  // namespace Quorvath
