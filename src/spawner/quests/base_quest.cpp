/*
 * Ties a quest to the scene's quest registry and answers questions about its steps by scanning
 * them. Creation looks the manager up once and registers; enabling and disabling then work through
 * that stored reference, and without a manager they do nothing. Each query reads the step list
 * afresh, so a change made to it shows in the next answer.
 */
#include "spawner/quests/base_quest.h"

#include <algorithm>

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BaseQuest, FIELDS(_questEntries, _questManager),
        OPERATIONS(Activate, Deactivate, IsActive, GetQuestName, AllEntriesComplete, ContainsPrefab));

namespace {

bool Holds(const QuestEntryData& entry, const Ref<Object>& template_)
{
    return std::any_of(entry.questEntryItems.begin(), entry.questEntryItems.end(),
                       [&](const QuestEntryItemData& item) { return item.prefab == template_; });
}

bool IsComplete(const QuestEntryData& entry)
{
    if (entry.useGlobalQtyRequired)
        return entry.complete;
    // An entry without items counts as complete here, because all_of is true for an empty range.
    return std::all_of(entry.questEntryItems.begin(), entry.questEntryItems.end(),
                       [](const QuestEntryItemData& item) { return item.complete; });
}

}  // namespace

void BaseQuest::OnCreate()
{
    _questManager = Find<BaseQuestManager>();
    if (_questManager)
        _questManager->RegisterQuest(this);
}

void BaseQuest::OnEnable()
{
    // RegisterQuest skips a quest already listed, so this adds nothing right after OnCreate; it
    // matters when the quest comes back after OnDisable took it out.
    if (_questManager)
        _questManager->RegisterQuest(this);
}

void BaseQuest::OnDisable()
{
    if (_questManager)
        _questManager->UnregisterQuest(this);
}

std::vector<QuestEntryData>& BaseQuest::GetQuestEntries()
{
    return _questEntries;
}

bool BaseQuest::ContainsPrefab(const Ref<Object>& template_)
{
    return std::any_of(_questEntries.begin(), _questEntries.end(),
                       [&](const QuestEntryData& entry) { return Holds(entry, template_); });
}

// The entries returned are copies, so marking one complete leaves the quest's own step as it was.
std::vector<QuestEntryData> BaseQuest::GetQuestEntries(const Ref<Object>& template_)
{
    std::vector<QuestEntryData> entries;
    for (const QuestEntryData& entry : _questEntries) {
        for (const QuestEntryItemData& item : entry.questEntryItems) {
            if (item.prefab == template_)
                entries.push_back(entry);
        }
    }
    return entries;
}

bool BaseQuest::AllEntriesComplete()
{
    // A quest with no entries gives true.
    return std::all_of(_questEntries.begin(), _questEntries.end(), IsComplete);
}

Ref<Object> BaseQuest::GetGameObject()
{
    return Owner();
}

}  // namespace Quorvath
