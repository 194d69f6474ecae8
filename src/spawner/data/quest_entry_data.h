#pragma once

#include <string>
#include <vector>

#include "platform/reflect/ref.h"

namespace Quorvath {

class Object;

/// How many of one template a quest entry needs, and how many it has.
struct QuestEntryItemData {
    Ref<Object> prefab;
    int requiredQty = 0;
    int currentQty = 0;
    bool complete = false;
};

/// One step of a quest, reached through a quest variable, and the items it needs.
struct QuestEntryData {
    std::string questEntryName;
    std::string questVariableName;
    bool useGlobalQtyRequired = false;
    int globalQtyRequired = 0;
    std::vector<QuestEntryItemData> questEntryItems;
    bool complete = false;
};

}  // namespace Quorvath
