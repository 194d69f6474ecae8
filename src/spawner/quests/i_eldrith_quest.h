#pragma once

#include <string>
#include <vector>

#include "platform/reflect/ref.h"
#include "spawner/data/quest_entry_data.h"

namespace Quorvath {

class Object;

/// A quest as the spawner sees it: a name, whether it runs, and the templates that its steps count.
class IEldrithQuest {
public:
    virtual ~IEldrithQuest() = default;

    virtual std::string GetQuestName() = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
    virtual bool IsActive() = 0;
    virtual std::vector<QuestEntryData>& GetQuestEntries() = 0;
    /// Each entry once for every one of its items that holds the template.
    virtual std::vector<QuestEntryData> GetQuestEntries(const Ref<Object>& template_) = 0;
    /// Whether some entry has an item that holds the template.
    virtual bool ContainsPrefab(const Ref<Object>& template_) = 0;
    virtual bool AllEntriesComplete() = 0;
    virtual Ref<Object> GetGameObject() = 0;
};

}  // namespace Quorvath
