/*
 * Starts one wave item when a player enters a collider, as soon as it is enabled, or on a direct
 * call. SetWaveSpawner must come before CreateTrigger, which reads the item to choose a collider.
 * All routes meet in PerformTrigger, which hands over to the spawner's StartSpawning. The item is
 * found by GUID at each use, so a removed one is simply not started.
 */
#include "spawner/waves/wave_trigger.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/flex_collider.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(WaveTrigger, FIELDS(_collider, _isTriggered, _isValid, _is3D, _waveSpawner, _waveItemGuid),
        OPERATIONS(CreateTrigger, EnableCollider, DisableCollider, PerformTrigger, ResetTrigger));

using TriggerMethod = EldrithSpawnerTypes::SpawningTriggerMethod;

void WaveTrigger::SetWaveSpawner(Ref<WaveSpawner> spawner, std::string itemGuid)
{
    _waveSpawner = spawner;
    _waveItemGuid = std::move(itemGuid);
}

void WaveTrigger::CreateTrigger()
{
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    _is3D = spawner._spawnMode == EldrithSpawnerTypes::SpawnMode::SpawnIn3D;
    const WaveItemData* item = _waveSpawner ? _waveSpawner->FindItemByGuid(_waveItemGuid) : nullptr;
    // Manual and Auto items need no collider, so _collider stays unset and later calls test for
    // it.
    if (!item || item->spawningTriggerMethod == TriggerMethod::Manual ||
        item->spawningTriggerMethod == TriggerMethod::Auto)
        return;
    _collider = Owner().Add<FlexCollider>();
    _collider->CreateCollider(_is3D);
    _collider->SetRadius(item->spawningTriggerMethod == TriggerMethod::GlobalRadius ? spawner.SpawnRadius()
                                                                                    : item->overrideTriggerRadius);
    _collider->SetTrigger(true);
    // Stays off until EnableCollider, so a player already nearby cannot start the item early.
    _collider->SetColliderEnabled(false);
}

void WaveTrigger::EnableCollider()
{
    const WaveItemData* item = _waveSpawner ? _waveSpawner->FindItemByGuid(_waveItemGuid) : nullptr;
    // An Auto item fires here, with no player involved; for a Manual one nothing happens.
    if (item && item->spawningTriggerMethod == TriggerMethod::Auto)
        PerformTrigger();
    else if (_collider)
        _collider->SetColliderEnabled(true);
}

void WaveTrigger::DisableCollider()
{
    if (_collider)
        _collider->SetColliderEnabled(false);
}

void WaveTrigger::PerformTrigger()
{
    // Set before the message goes out, so a further entry is ignored. Direct calls do not test it
    // and fire again.
    _isTriggered = true;
    const WaveItemData* item = _waveSpawner ? _waveSpawner->FindItemByGuid(_waveItemGuid) : nullptr;
    if (!item)
        return;
    _waveSpawner->SendEventMessage(WaveSpawner::OnTriggeredMessageName, *item);
    _waveSpawner->StartSpawning(*item);
}

void WaveTrigger::OnTriggerEnter(Collider& other)
{
    if (!_isTriggered && _isValid && other.Owner().HasTag(EldrithSpawner::Instance->PlayerTag()))
        PerformTrigger();
}

}  // namespace Quorvath
