/*
 * Keeps the list of quests and, for each destroyed template, hands the active quests that hold it
 * to the derived manager's UpdateQuest.
 */
#include "spawner/quests/base_quest_manager.h"

#include <algorithm>

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BaseQuestManager, OPERATIONS(ActivateQuest, DeactivateQuest, IsQuestActive, OnPrefabDestroy));

void BaseQuestManager::RegisterQuest(const Ref<IEldrithQuest>& quest)
{
    const MonitorLock::Hold hold(questsLock_);
    // Test and insertion share one hold, so two registrations of the same quest cannot both find
    // it absent.
    if (std::find(_quests.begin(), _quests.end(), quest) == _quests.end())
        _quests.push_back(quest);
}

void BaseQuestManager::UnregisterQuest(const Ref<IEldrithQuest>& quest)
{
    const MonitorLock::Hold hold(questsLock_);
    std::erase(_quests, quest);
}

void BaseQuestManager::OnPrefabDestroy(const Ref<Object>& template_)
{
    // A copy, so that a quest that goes away while it counts leaves the walk whole.
    const std::vector<Ref<IEldrithQuest>> quests = _quests;
    for (const Ref<IEldrithQuest>& quest : quests) {
        // Each quest is tested at its turn, so one that an earlier update deactivated is passed
        // over.
        if (quest && quest->IsActive() && quest->ContainsPrefab(template_))
            UpdateQuest(quest, template_);
    }
}

}  // namespace Quorvath
