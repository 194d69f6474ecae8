#pragma once

#include <string>
#include <vector>

#include "platform/kits/character/inventory/item.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// One line of an inventory.
struct ItemStack {
    Ref<Item> item;
    int amount = 0;
    std::vector<ItemAttribute> attributes;
};

/// The items that a character carries, and the file that keeps them with its equipment and ammunition.
class Backpack : public Component {
public:
    /// In the application data folder.
    static constexpr std::string_view FileName = "InventoryData.json";

    Ref<ItemCatalogue> catalogue;
    /// Given at creation, without `onItemAdded`.
    std::vector<ItemReference> startItems;
    std::vector<ItemStack> stacks;

    Callbacks<Ref<Item>> onItemAdded;
    Callbacks<Ref<Item>> onItemUsed;
    Callbacks<> onChanged;

    /// An id that the catalogue lacks is an error.
    void AddItem(const ItemReference& reference);
    int AmountOf(int id) const;
    /// Consumes one of a stack, counted from 0, or takes its weapon in hand. What only heals is kept at full health.
    void UseStack(int index);

    /// A damaged file is reported and left as it is.
    void Save();
    /// Without a file nothing changes. A damaged one is reported and changes nothing either.
    void Load();

    void OnCreate() override;

private:
    Ref<Item> Store(const ItemReference& reference);
    void Equip(Ref<Item> item, bool draw);
    bool WouldBeWasted(const ItemStack& stack) const;
    void Consume(int index);
};

}  // namespace Quorvath
