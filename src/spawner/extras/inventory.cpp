/*
 * Keeps a list of distinct names, compared as whole strings with case.
 */
#include "spawner/extras/inventory.h"

#include <algorithm>

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Inventory, FIELDS(_inventory), OPERATIONS(AddItem, RemoveItem, HasItem));

void Inventory::AddItem(std::string itemName)
{
    // The lookup has to come before the move, which may empty itemName.
    if (!HasItem(itemName))
        _inventory.push_back(std::move(itemName));
}

void Inventory::RemoveItem(const std::string& itemName)
{
    // A name that is not held changes nothing.
    std::erase(_inventory, itemName);
}

bool Inventory::HasItem(const std::string& itemName) const
{
    return std::find(_inventory.begin(), _inventory.end(), itemName) != _inventory.end();
}

}  // namespace Quorvath
