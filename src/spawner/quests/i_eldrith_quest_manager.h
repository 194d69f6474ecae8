#pragma once

#include <string>

#include "platform/reflect/ref.h"
#include "spawner/quests/i_eldrith_quest.h"

namespace Quorvath {

/// The quest system that the spawner's quest rules ask and that destroyed templates are reported to.
class IEldrithQuestManager {
public:
    virtual ~IEldrithQuestManager() = default;

    /// Lists the quest once, however often it registers.
    virtual void RegisterQuest(const Ref<IEldrithQuest>& quest) = 0;
    virtual void UnregisterQuest(const Ref<IEldrithQuest>& quest) = 0;
    virtual void ActivateQuest(const std::string& questName) = 0;
    virtual void DeactivateQuest(const std::string& questName) = 0;
    /// Counts one destroyed or despawned object of the template toward each active quest that holds it.
    virtual void OnPrefabDestroy(const Ref<Object>& template_) = 0;
    virtual bool IsQuestActive(const std::string& questName) = 0;
};

}  // namespace Quorvath
