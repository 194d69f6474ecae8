/*
 * Links a spawned enemy or item to the spawner that made it: reports its end, and readies it for
 * reuse. OnStart prepares the object by the spawner's SpawnType, so AISpawner has to be set by
 * then. After that OnFrame watches an enemy's health and calls OnDead, while an item waits for its
 * trigger to reach DesactivateItem. Both ways set onDeadAI, go through LeaveTheCount and put the
 * object back under Pool. EnableAI(true) clears the flag for the next life.
 */
#include "enemy_spawner/object_pooling.h"

#include "enemy_spawner/spawner_settings.h"
#include "enemy_spawner/zone_position.h"
#include "platform/animation/animator.h"
#include "platform/core/random.h"
#include "platform/kits/character/actions/action_trigger.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "platform/kits/character/ai/ai_state_machine.h"
#include "platform/kits/character/health/destroy_on_death.h"
#include "platform/kits/character/inventory/item_collection.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Halvenpike::SpawnedLife, FIELDS(Boss, onDeadAI, Pool, onFinishActionInput),
        OPERATIONS(OnDead, EnableAI, DesactivateItem, SpawnLoot, DisableAIOnDead));
REFLECT(Halvenpike::vObjectPooling, BASE(Halvenpike::SpawnedLife), FIELDS(ControlWave, AISpawner));
REFLECT(Halvenpike::vObjectPoolingZone, BASE(Halvenpike::SpawnedLife), FIELDS(AISpawner));

}  // namespace Quorvath

namespace Halvenpike {
namespace {

constexpr std::string_view DeathRoutine = "DisableAIOnDead";
constexpr float BodyLiesFor = 5;
constexpr int Certain = 100;

bool Drops(const vLootType& row)
{
    // The cast keeps the division from rounding down to 0: a rate of 25 drops when the roll is
    // below 0.25. The second test makes 100 certain whatever the roll.
    return Random().Value() < static_cast<float>(row.dropRate) / Certain || row.dropRate >= Certain;
}

void AddLoot(ItemCollection& container, const vLootType& row)
{
    const int amount = Random().Range(row.min, row.max);
    // An amount of 3 becomes one entry of 3 for a stackable item, and three separate entries for
    // any other.
    if (row.item->stackable)
        container.items.push_back({.id = row.item->id, .amount = amount});
    else
        for (int count = 0; count < amount; ++count)
            container.items.push_back({.id = row.item->id});
}

}  // namespace

void SpawnedLife::OnStart()
{
    Owner().SetParent(Pool);
    if (Maker().SpawnType == vTypeSpawner::FSM_AI)
        PrepareEnemy();
    else
        PrepareItem();
}

void SpawnedLife::PrepareEnemy()
{
    const Ref<AiController> enemy = Enemy();
    if (!enemy)
        return;
    // The controller has to outlast the death: DisableAIOnDead uses it after the body has lain,
    // and EnableAI may revive it.
    enemy->removeComponentsAfterDeath = false;
    Destroy(Owner().Get<DestroyOnDeath>());
}

void SpawnedLife::PrepareItem()
{
    const Ref<ItemCollection> collection = Owner().Get<ItemCollection>();
    if (!collection)
        return;
    const Ref<ActionTrigger> trigger = Owner().Get<ActionTrigger>();
    trigger->onPressAction.Add(this, [this](Ref<Object> player) { onFinishActionInput.Fire(player); });
    onFinishActionInput.Add(this, &SpawnedLife::DesactivateItem);
    // A pooled item is switched off when taken and used again, so its trigger must not destroy it.
    if (Maker().UsePoolingsystem == vGenerationSystem::Object_Pooling && collection->destroyAfter)
        trigger->destroyAfter = false;
}

Ref<AiController> SpawnedLife::Enemy() const
{
    return Maker().SpawnType == vTypeSpawner::FSM_AI ? Owner().Get<AiController>() : nullptr;
}

void SpawnedLife::OnFrame()
{
    if (onDeadAI)
        return;
    if (const Ref<AiController> enemy = Enemy(); enemy && enemy->currentHealth <= 0)
        OnDead();
}

void SpawnedLife::OnDead()
{
    // Set before anything else, since OnFrame would otherwise report the same death again while
    // the health stays at 0.
    onDeadAI = true;
    LeaveTheCount();
    if (Boss)
        OnBossDied();
    const Ref<AiController> enemy = Enemy();
    if (enemy->animator)
        enemy->animator->SetBool("isDead", true);
    enemy->DisableController();
    Owner().SetParent(Pool);
    Start(DeathRoutine, DisableAIOnDead());
    if (Controller().EnableLootsystem)
        SpawnLoot(Owner());
}

void SpawnedLife::LeaveTheCount()
{
    // Bosses are not part of `spawned`, and the test against 0 keeps the count from going
    // negative.
    if (!Boss && Maker().spawned > 0)
        --Maker().spawned;
}

void SpawnedLife::OnBossDied()
{
    if (Maker().DeactivateGeneratorKillingBoss)
        Maker().MaxSpawn = 0;
}

Routine SpawnedLife::DisableAIOnDead()
{
    co_await Seconds(BodyLiesFor);
    // Controller and ragdoll are restored while the object is still active, so that what goes back
    // to the pool is no longer in its dead state.
    Enemy()->EnableController();
    Enemy()->ResetRagdoll();
    if (Controller().DestroyGameObject)
        Destroy(Owner());
    else
        Owner().SetActive(false);
}

void SpawnedLife::EnableAI(bool enable)
{
    if (!enable) {
        Owner().SetActive(false);
        return;
    }
    onDeadAI = false;
    // It may still be lying where it fell, about to be taken away.
    StopRoutine(DeathRoutine);
    const Ref<AiController> enemy = Enemy();
    if (!enemy)
        return;
    enemy->EnableController();
    enemy->ResetHealth();
    enemy->ResetRagdoll();
    enemy->RemoveCurrentTarget();
    // Home is read from where the object stands now, so it has to be moved into place before this
    // call.
    enemy->homePosition = Owner().Position();
    if (const Ref<AiStateMachine> mind = Owner().Get<AiStateMachine>())
        mind->Reset();
    if (const Ref<Arsenal> arsenal = Owner().Get<Arsenal>()) {
        arsenal->ReloadAll();
        arsenal->ResetAim();
    }
}

void SpawnedLife::DesactivateItem()
{
    // SwitchByDistance passes over objects with this flag, so a taken item is not switched on
    // again when the player is near.
    onDeadAI = true;
    EnableAI(false);
    ReturnTaken();
}

void SpawnedLife::ReturnTaken()
{
    Owner().SetParent(Pool);
    LeaveTheCount();
}

void SpawnedLife::SpawnLoot(Ref<Object> /*deadObject*/)
{
    vSpawnerSettings& controller = Controller();
    Ref<Object> container;
    for (int index = 0; index < Count(controller.table); ++index) {
        const vLootType row = At(controller.table, index);
        if (!Drops(row))
            continue;
        // Made at the first row that drops, so a death that yields nothing leaves no container,
        // and onCreate fires once however many rows follow.
        if (!container) {
            container = Instantiate(controller.collectionObject, Owner().Position(), Quat());
            controller.onCreate.Fire();
        }
        AddLoot(*container->Get<ItemCollection>(), row);
    }
}

Refiller& vObjectPooling::Maker() const
{
    return *AISpawner;
}

void vObjectPooling::OnBossDied()
{
    SpawnedLife::OnBossDied();
    if (!HasIndex(AISpawner->Waves, ControlWave) || !At(AISpawner->Waves, ControlWave).KillAllAiByKillingTheBoss)
        return;
    // Only the health is set here; each enemy's own OnFrame then finds it at 0 and runs the usual
    // death, with its count and loot.
    for (const Ref<Object>& child : Pool->ChildList())
        if (const Ref<AiController> enemy = child ? child->Get<AiController>() : nullptr;
            enemy && enemy->currentHealth > 0)
            enemy->SetHealth(0);
}

Refiller& vObjectPoolingZone::Maker() const
{
    return *AISpawner;
}

vSpawnerSettings& vObjectPoolingZone::Controller() const
{
    // Two steps: the zone that made the object, and then the controller that the zone belongs to.
    return *AISpawner->AISpawner;
}

void vObjectPoolingZone::ReturnTaken()
{
    LeaveTheCount();
    Owner().SetParent(Pool);
}

}  // namespace Halvenpike
