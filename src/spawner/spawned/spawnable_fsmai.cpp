/*
 * Takes an AI character through its stays in the pool. Despawning resets its health and its state
 * machine, and spawning starts a routine that puts back the saved rotation, health and animation
 * where there is saved data. The combat component looked up at creation decides whether a despawn
 * is allowed.
 */
#include "spawner/spawned/spawnable_fsmai.h"

#include "platform/animation/animator.h"
#include "platform/kits/character/ai/ai_state_machine.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Spawnable_FSMAI, BASE(Spawnable), FIELDS(_aiSystem), OPERATIONS(RestoreExtraAIData));

void Spawnable_FSMAI::OnCreate()
{
    Spawnable::OnCreate();
    _aiSystem = Owner().Get<CombatAi>();
}

void Spawnable_FSMAI::OnSpawned()
{
    Spawnable::OnSpawned();
    Start("RestoreExtraAIData", RestoreExtraAIData());
}

void Spawnable_FSMAI::OnDespawned()
{
    if (const Ref<Health> health = Owner().Get<Health>())
        health->ResetHealth();
    if (const Ref<AiStateMachine> brain = Owner().Get<AiStateMachine>())
        brain->Reset();
    // The base despawn comes last, so health and state machine are already reset when it runs.
    Spawnable::OnDespawned();
}

bool Spawnable_FSMAI::AllowDespawn()
{
    return !_aiSystem || !_aiSystem->IsInCombat();
}

Routine Spawnable_FSMAI::RestoreExtraAIData()
{
    // The saved values go in at the end of the frame, so they overwrite what was set earlier in
    // it.
    co_await EndOfFrame();
    if (!_extraAIData)
        co_return;
    const ExtraAIData& data = *_extraAIData;
    Owner().SetRotation(data.Rotation);
    if (const Ref<Health> health = Owner().Get<Health>())
        health->SetHealth(static_cast<float>(data.HealthValue));
    if (const Ref<Animator> animator = Owner().Get<Animator>())
        for (std::size_t layer = 0; layer < data.AnimLayerData.size(); ++layer)
            animator->Play(data.AnimLayerData[layer].hash, static_cast<int>(layer));
    DeserializeData(data);
}

}  // namespace Quorvath
