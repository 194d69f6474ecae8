/*
 * Names the fields through which reflection sees a quest entry and its items; a new field needs
 * adding here too.
 */
#include "spawner/data/quest_entry_data.h"

#include "platform/reflect/reflect.h"
#include "platform/scene/object.h"

namespace Quorvath {

REFLECT(QuestEntryItemData, FIELDS(prefab, requiredQty, currentQty, complete));
REFLECT(QuestEntryData,
        FIELDS(questEntryName, questVariableName, useGlobalQtyRequired, globalQtyRequired, questEntryItems, complete));

}  // namespace Quorvath
