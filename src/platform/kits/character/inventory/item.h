#pragma once

#include <string>
#include <vector>

#include "platform/scene/asset.h"
#include "platform/scene/object.h"

namespace Quorvath {

class Sprite;

/// A named number on an item. Using an item with "Health" heals by that much.
struct ItemAttribute {
    std::string name;
    int value = 0;
};

enum class ItemKind {
    Other,
    /// Used up when it is used.
    Consumable,
    /// Unlocks the weapon that names it.
    Weapon,
    /// Goes into the ammunition pouch, under the item's id.
    Ammo,
};

/// The definition of a kind of item.
class Item : public Asset {
public:
    int id = 0;
    std::string description;
    ItemKind kind = ItemKind::Other;
    Ref<Sprite> icon;
    bool stackable = true;
    /// The template of its pickup.
    Ref<Object> dropObject;
    std::vector<ItemAttribute> attributes;
    /// How many the latest addition to an inventory brought.
    int lastAddedAmount = 0;
};

/// Every item that an inventory can hold.
class ItemCatalogue : public Asset {
public:
    std::vector<Ref<Item>> items;

    /// Empty for an unknown id.
    Ref<Item> Find(int id) const;
};

/// Some of an item on their way into an inventory: `ItemReference{.id = 4, .amount = 2}`.
struct ItemReference {
    int id = 0;
    std::string name{};
    int amount = 1;
    /// A weapon is taken in hand.
    bool autoEquip = false;
    /// A weapon becomes the chosen one when no other is.
    bool addToEquipArea = false;
    /// `attributes` take the place of the item's own.
    bool changeAttributes = false;
    std::vector<ItemAttribute> attributes{};
};

}  // namespace Quorvath
