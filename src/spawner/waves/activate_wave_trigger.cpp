/*
 * Fires one named wave item when the player enters a collider built at creation. The collider
 * stays off while a routine polls the wave each frame, and an entry is checked again before the
 * item is fired through WaveSpawner::PerformWaveTrigger.
 */
#include "spawner/waves/activate_wave_trigger.h"

#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "spawner/areas/flex_collider.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(ActivateWaveTrigger, FIELDS(_waveSpawner, _waveItemName, _triggerRadius, _collider, _isTriggered));

void ActivateWaveTrigger::OnCreate()
{
    _collider = Owner().Add<FlexCollider>();
    _collider->CreateCollider(EldrithSpawner::Instance->_spawnMode == EldrithSpawnerTypes::SpawnMode::SpawnIn3D);
    _collider->SetRadius(_triggerRadius);
    _collider->SetTrigger(true);
    _collider->SetColliderEnabled(false);
}

void ActivateWaveTrigger::OnStart()
{
    Start("EnableWhenWaveStarts", EnableWhenWaveStarts());
}

Routine ActivateWaveTrigger::EnableWhenWaveStarts()
{
    if (!_waveSpawner)
        co_return;
    while (!_waveSpawner->WaveStarted())
        co_await EndOfFrame();
    _collider->SetColliderEnabled(true);
}

void ActivateWaveTrigger::OnTriggerEnter(Collider& other)
{
    // The wave is tested again because a reset can clear its started state while the collider
    // stays on.
    if (_isTriggered || !_waveSpawner || _waveItemName.empty() || !_waveSpawner->WaveStarted() ||
        !other.Owner().HasTag(EldrithSpawner::Instance->PlayerTag()))
        return;
    // Set before the call, so a second entry cannot fire the item again.
    _isTriggered = true;
    _waveSpawner->PerformWaveTrigger(_waveItemName);
}

}  // namespace Quorvath
