#include "spawner/quests/eldrith_quest_item.h"

#include "platform/reflect/reflect.h"
#include "spawner/data/i_spawnable.h"

namespace Quorvath {

REFLECT(EldrithQuestItem, FIELDS(_originalPrefab), OPERATIONS(OnSpawned, OnDespawned));

void EldrithQuestItem::OnCreate()
{
    if (!_questManager)
        _questManager = Find<BaseQuestManager>();
}

void EldrithQuestItem::OnDestroy()
{
    Report();
}

void EldrithQuestItem::OnSpawned()
{
    Start("TakeOriginalPrefab", TakeOriginalPrefab());
}

void EldrithQuestItem::OnDespawned()
{
    Report();
}

Routine EldrithQuestItem::TakeOriginalPrefab()
{
    // The spawner writes the spawn's template into the spawnable only after the pool has handed the object out.
    co_await NextFrame();
    if (_originalPrefab)
        co_return;
    if (const Ref<ISpawnable> spawnable = Owner().GetInChildren<ISpawnable>())
        _originalPrefab = spawnable->GetSpawnPrefab();
}

void EldrithQuestItem::Report()
{
    // Without a template there is nothing a quest could count, and an item that names no template must not match.
    if (_questManager && _originalPrefab)
        _questManager->OnPrefabDestroy(_originalPrefab);
}

}  // namespace Quorvath
