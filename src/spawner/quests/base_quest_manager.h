#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "spawner/quests/i_eldrith_quest_manager.h"
#include "spawner/world/monitor_lock.h"

namespace Quorvath {

/// The base of a quest system: it keeps the registry of quests and passes destroyed templates to the active quests
/// that hold them. Activation, the active test and the counting belong to the derived manager.
class BaseQuestManager : public Component, public IEldrithQuestManager {
public:
    const std::vector<Ref<IEldrithQuest>>& Quests() const { return _quests; }

    void RegisterQuest(const Ref<IEldrithQuest>& quest) final;
    void UnregisterQuest(const Ref<IEldrithQuest>& quest) final;
    void OnPrefabDestroy(const Ref<Object>& template_) final;

    void ActivateQuest(const std::string& questName) override = 0;
    void DeactivateQuest(const std::string& questName) override = 0;
    /// Counts one destroyed or despawned object of the template toward the quest.
    virtual void UpdateQuest(const Ref<IEldrithQuest>& quest, const Ref<Object>& template_) = 0;
    bool IsQuestActive(const std::string& questName) override = 0;

protected:
    std::vector<Ref<IEldrithQuest>> _quests;

private:
    /// Guards the registry's test and change; never held while the list is walked.
    MonitorLock questsLock_;
};

}  // namespace Quorvath
