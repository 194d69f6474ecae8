/*
 * Registers the item types for reflection and finds an item in a catalogue by walking its list
 * from the front.
 */
#include "platform/kits/character/inventory/item.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/sprite.h"

namespace Quorvath {

REFLECT(ItemAttribute, FIELDS(name, value));
REFLECT_ENUM(ItemKind, Other, Consumable, Weapon, Ammo);
REFLECT(Item, FIELDS(id, description, kind, icon, stackable, dropObject, attributes, lastAddedAmount));
REFLECT(ItemCatalogue, FIELDS(items));
REFLECT(ItemReference, FIELDS(id, name, amount, autoEquip, addToEquipArea, changeAttributes, attributes));

Ref<Item> ItemCatalogue::Find(int id) const
{
    // Empty slots are passed over, and of two items with one id the earlier wins.
    for (const Ref<Item>& item : items)
        if (item && item->id == id)
            return item;
    return {};
}

}  // namespace Quorvath
