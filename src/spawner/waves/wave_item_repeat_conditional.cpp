/*
 * Adds extra spawns to a wave item's pass at a set interval of repeats. The two message handlers
 * work as a pair: a completed repeat counts and decides, leaving the answer in
 * _performConditionalSpawning, and the next completed spawning acts on it and clears it. The
 * extras carry the guids of the item and the wave, so their deaths can be counted with the rest.
 */
#include "spawner/waves/wave_item_repeat_conditional.h"

#include "platform/reflect/reflect.h"
#include "spawner/areas/spawn_limits.h"
#include "spawner/pools/random_value_pool.h"
#include "spawner/utility/utility.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(WaveItemRepeatConditional,
        FIELDS(_waveItemName, _repeatInterval, _prefab, _quantity, _spawnOrigin, _spawnRadius, _repeatCount,
               _performConditionalSpawning),
        OPERATIONS(OnRepeatCompleteEventHandler, OnSpawningCompleteEventHandler));

void WaveItemRepeatConditional::OnCreate()
{
    if (const Ref<PoolManager> pools = SpawnLimits::ScenePoolManager())
        SpawnLimits::RegisterPool(*pools, _prefab, EldrithSpawner::Instance->DefaultPopulationCap());
}

void WaveItemRepeatConditional::OnRepeatCompleteEventHandler(const WaveItemData& item)
{
    if (item.itemName == _waveItemName)
        ++_repeatCount;
    // An interval of 3 raises the flag when the count reaches 3 and 6; 0 is handled apart, since a
    // remainder by zero is undefined.
    _performConditionalSpawning = _repeatInterval == 0 ? _repeatCount == 0 : _repeatCount % _repeatInterval == 0;
}

void WaveItemRepeatConditional::OnSpawningCompleteEventHandler(const WaveItemData& item)
{
    if (!_performConditionalSpawning)
        return;
    const IEldrithGuid& waves = *Owner().Get<IEldrithGuid>();
    // Counts successes only: of a quantity of 3 with one refused, 2 are added, and a quota of 5
    // becomes 7. The raise goes to the item found by guid, because the item received is only a
    // copy.
    int placed = 0;
    for (int extra = 0; extra < _quantity; ++extra) {
        // The extras lie outside the chance pool and the rules; only the spawner's caps apply.
        const Vec3 position = Utility::GetRandomPos(0, _spawnRadius, _spawnOrigin->Position());
        SpawnData request = SpawnLimits::DirectRequest(_prefab, position, Quat(1, 0, 0, 0));
        request.waveItemGuid = item.guid;
        request.waveSpawnerGuid = waves.GetGuid();
        request.randomChance = RandomValuePool::UnpooledValue;
        constexpr bool manualSpawn = false;
        constexpr bool randomRotation = true;
        constexpr bool validatePosition = true;
        if (EldrithSpawner::Instance->Spawn(request, manualSpawn, randomRotation, validatePosition))
            ++placed;
    }
    // Only the extras that were placed can be killed, so only they raise the pass's quota.
    if (WaveItemData* live = Owner().GetInParents<WaveSpawner>()->FindItemByGuid(item.guid))
        live->spawnTracker.quota += placed;
    _performConditionalSpawning = false;
}

}  // namespace Quorvath
