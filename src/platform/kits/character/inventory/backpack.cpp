/*
 * Turns item references into stacks, ammunition or equipped weapons, and uses them up again. Store
 * does the bookkeeping and is silent, so the start items neither equip anything nor fire events;
 * AddItem wraps it with both. UseStack draws a weapon or consumes one of a stack. Weapons are
 * never created here, only picked from those the arsenal already carries.
 */
#include "platform/kits/character/inventory/backpack.h"

#include <algorithm>

#include "platform/kits/character/health/health.h"
#include "platform/kits/character/weapons/ammo_pouch.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/weapon.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

namespace {

constexpr std::string_view HealingAttribute = "Health";
constexpr int LargestStack = 999'999;
/// The most that one addition brings of an item that does not stack.
constexpr int MostCopies = 99;

}  // namespace

REFLECT(ItemStack, FIELDS(item, amount, attributes));
REFLECT(Backpack, PRIORITY(-20), FIELDS(catalogue, startItems, stacks, onItemAdded, onItemUsed, onChanged),
        OPERATIONS(AddItem, AmountOf, UseStack, Save, Load));

void Backpack::OnCreate()
{
    for (const ItemReference& reference : startItems)
        Store(reference);
}

void Backpack::AddItem(const ItemReference& reference)
{
    const Ref<Item> item = Store(reference);
    if (!item)
        return;
    const Ref<Arsenal> arsenal = Owner().Get<Arsenal>();
    // With autoEquip the weapon is selected and drawn at once. With addToEquipArea alone it is
    // selected only while nothing else is, and is not drawn.
    if (reference.autoEquip || (reference.addToEquipArea && arsenal && !arsenal->selected))
        Equip(item, reference.autoEquip);
    item->lastAddedAmount = reference.amount;
    onItemAdded.Fire(item);
    onChanged.Fire();
}

Ref<Item> Backpack::Store(const ItemReference& reference)
{
    const Ref<Item> item = catalogue ? catalogue->Find(reference.id) : nullptr;
    if (!item)
        Log::Error("{}: the catalogue has no item with the id {}", Label(), reference.id);
    if (!item || reference.amount < 1)
        return {};

    // Capped before the sum below as well as after it, so two full amounts add up to 1,999,998 at
    // most and cannot overflow.
    const int amount = std::min(reference.amount, LargestStack);
    const std::vector<ItemAttribute>& attributes = reference.changeAttributes ? reference.attributes : item->attributes;
    // Matched by item alone: a stack already held grows and keeps its own attributes, and those of
    // the reference are dropped.
    const auto held =
        std::find_if(stacks.begin(), stacks.end(), [&](const ItemStack& stack) { return stack.item == item; });
    // Ammunition goes to the pouch and takes no stack; without a pouch it is stored like any other
    // item. Three of an item that does not stack become three stacks of 1.
    if (const Ref<AmmoPouch> pouch = Owner().Get<AmmoPouch>(); pouch && item->kind == ItemKind::Ammo)
        pouch->AddAmmo(item->id, amount);
    else if (!item->stackable)
        stacks.insert(stacks.end(), std::min(amount, MostCopies), {item, 1, attributes});
    else if (held != stacks.end())
        held->amount = std::min(held->amount + amount, LargestStack);
    else
        stacks.push_back({item, amount, attributes});
    return item;
}

int Backpack::AmountOf(int id) const
{
    int amount = 0;
    for (const ItemStack& stack : stacks)
        if (stack.item && stack.item->id == id)
            amount += stack.amount;
    return amount;
}

void Backpack::UseStack(int index)
{
    // Held here because Consume may erase the stack, while the event below still needs the item.
    const Ref<Item> item = At(stacks, index).item;
    // A weapon is not used up. Other kinds, and healing that would be wasted, return without
    // firing anything.
    if (item->kind == ItemKind::Weapon)
        Equip(item, true);
    else if (item->kind == ItemKind::Consumable && !WouldBeWasted(At(stacks, index)))
        Consume(index);
    else
        return;
    onItemUsed.Fire(item);
    onChanged.Fire();
}

void Backpack::Equip(Ref<Item> item, bool draw)
{
    const Ref<Arsenal> arsenal = Owner().Get<Arsenal>();
    if (!arsenal)
        return;
    const auto weapon = std::find_if(arsenal->weapons.begin(), arsenal->weapons.end(),
                                     [&](const Ref<Weapon>& carried) { return carried && carried->item == item; });
    if (weapon == arsenal->weapons.end())
        return;
    arsenal->Select(*weapon);
    if (draw)
        arsenal->SetDrawn(true);
}

bool Backpack::WouldBeWasted(const ItemStack& stack) const
{
    // One that only heals is kept while there is nothing to heal.
    const Ref<Health> health = Owner().Get<Health>();
    const auto heals = [](const ItemAttribute& attribute) { return attribute.name == HealingAttribute; };
    // The test for empty is needed because all_of is true for an empty list, which would block
    // items without attributes at full health. One attribute of another name is enough to let the
    // item be used.
    return health && !stack.attributes.empty() && std::ranges::all_of(stack.attributes, heals) &&
           health->CurrentHealth() >= static_cast<float>(health->maxHealth);
}

void Backpack::Consume(int index)
{
    // Copied, since the stack may be erased before the attributes are applied, and healing fires
    // callbacks that could change the stacks.
    const std::vector<ItemAttribute> attributes = At(stacks, index).attributes;
    // Erasing moves every later stack down by one, so indices taken earlier no longer fit.
    if (--At(stacks, index).amount <= 0)
        stacks.erase(stacks.begin() + index);
    for (const ItemAttribute& attribute : attributes)
        if (const Ref<Health> health = Owner().Get<Health>(); health && attribute.name == HealingAttribute)
            health->AddHealth(static_cast<float>(attribute.value));
}

}  // namespace Quorvath
