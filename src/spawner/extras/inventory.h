#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// A set of item names, each held at most once.
class Inventory : public Component {
public:
    std::vector<std::string> _inventory;

    void AddItem(std::string itemName);
    void RemoveItem(const std::string& itemName);
    bool HasItem(const std::string& itemName) const;
};

}  // namespace Quorvath
