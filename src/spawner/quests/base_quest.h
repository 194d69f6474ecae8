#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "spawner/quests/base_quest_manager.h"
#include "spawner/quests/i_eldrith_quest.h"

namespace Quorvath {

/// The base of a quest: its steps with the templates they count, and its place in the scene's quest registry while
/// it is enabled. Its name, activation and active test belong to the derived quest.
class BaseQuest : public Component, public IEldrithQuest {
public:
    /// The quest's steps, with the templates and quantities they need.
    std::vector<QuestEntryData> _questEntries;
    Ref<BaseQuestManager> _questManager;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    std::vector<QuestEntryData>& GetQuestEntries() override;
    bool ContainsPrefab(const Ref<Object>& template_) override;
    std::vector<QuestEntryData> GetQuestEntries(const Ref<Object>& template_) override;
    void Activate() override = 0;
    void Deactivate() override = 0;
    bool IsActive() override = 0;
    std::string GetQuestName() override = 0;

    /// True when every step is done: by its own mark where it counts a global quantity, else by all of its items.
    bool AllEntriesComplete() final;
    Ref<Object> GetGameObject() final;
};

}  // namespace Quorvath
