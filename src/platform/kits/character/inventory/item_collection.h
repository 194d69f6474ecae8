#pragma once

#include <vector>

#include "platform/kits/character/inventory/item.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// Items lying in the world. The action trigger on the same object hands them to the player.
class ItemCollection : public Component {
public:
    std::vector<ItemReference> items;
    /// Marks a pickup that is used up: at creation it turns on the trigger's own `destroyAfter`.
    bool destroyAfter = true;

    /// Gives the items to the inventory on that object.
    void GiveTo(Ref<Object> collector);

    void OnCreate() override;
};

}  // namespace Quorvath
