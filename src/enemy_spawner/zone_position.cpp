/*
 * Runs one zone with the settings that its controller copied in. InitZone records the centre
 * before a pool is filled, because positions are scattered around it. After that, each frame
 * tracks the player, asks for a refill once spawned is 0 and runs the gates.
 */
#include "enemy_spawner/zone_position.h"

#include "enemy_spawner/object_pooling.h"
#include "enemy_spawner/spawner_settings.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Halvenpike::vZonePosition, BASE(Halvenpike::Refiller), FIELDS(AISpawner, Pool, PoolingSpawnedListZone),
        OPERATIONS(InitZone, UpdateTimerZone));

}  // namespace Quorvath

namespace Halvenpike {

void vZonePosition::InitZone()
{
    startingPosition = Owner().Position();
    SetRespawnDistance();
    if (IsPooled())
        CreatePool();
}

void vZonePosition::CreatePool()
{
    ChooseCount(MaxSpawn);
    FillPool();
    // Under a controller that runs waves, filling the pool brings no bosses; they wait for
    // GetPooledObject.
    if (IsPooled() && AISpawner->TypeSpawn == vSpawnerType::ContinuousSpawner)
        SpawnBossesOnce();
}

void vZonePosition::OnFrame()
{
    RemoveDeadPooling();
    if (spawned == 0)
        ObjectDestroyed = true;
    RunGates();
}

void vZonePosition::RemoveDeadPooling()
{
    if (const Ref<Object> player = FindPlayer()) {
        Track(*player);
        if (DisableAIOnRadiusDetection)
            SwitchByDistance(*player);
    }
    ForgetTheDead();
}

void vZonePosition::GetPooledObject()
{
    if (spawned >= MaxSpawn)
        return;
    // The early return above means that, without random sizes, this count is at least 1.
    ChooseCount(MaxSpawn);
    SpawnBatch(AIPrefab);
    SpawnBossesOnce();
    FinishBatch();
}

void vZonePosition::Watch(Object& object, bool isBoss)
{
    object.Add<vObjectPoolingZone>([&](vObjectPoolingZone& life) {
        life.AISpawner = this;
        life.Pool = Owner();
        life.Boss = isBoss;
    });
}

}  // namespace Halvenpike
