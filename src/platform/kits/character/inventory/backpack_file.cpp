/*
 * Saves the backpack, the ammunition and the state of the weapons as one JSON file, and loads them
 * back. Reading is all or nothing: a failure gives an empty result, on which both Save and Load
 * stop before they change anything. Weapons are matched to the arsenal by object name, so loading
 * adjusts the weapons that are there and creates none.
 */
#include "platform/core/files.h"
#include "platform/kits/character/inventory/backpack.h"
#include "platform/kits/character/weapons/ammo_pouch.h"
#include "platform/kits/character/weapons/arsenal.h"
#include "platform/kits/character/weapons/gun.h"
#include "platform/reflect/json.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

/// A weapon in the inventory file, known by the name of its object.
struct SavedWeapon {
    std::string name;
    bool isSelected = false;
    // Rounds in the gun, or 0 for a weapon that is not a gun.
    int loaded = 0;
};

/// The contents of the inventory file.
struct SavedBackpack {
    std::vector<ItemReference> items;
    std::vector<AmmoStock> ammunition;
    std::vector<SavedWeapon> weapons;
};

REFLECT(SavedWeapon, FIELDS(name, isSelected, loaded));
REFLECT(SavedBackpack, FIELDS(items, ammunition, weapons));

namespace {

std::string FilePath()
{
    return fmt::format("{}/{}", Folders::Current().applicationData, Backpack::FileName);
}

/// Reports a file that cannot be read.
std::optional<SavedBackpack> ReadFile()
{
    std::string text;
    SavedBackpack saved;
    // The read is limited in size, and parsing is tried only after it succeeds, so the cause
    // logged below is that of the first failure.
    Outcome outcome = Files::Read(FilePath(), text, Files::MostSaveBytes);
    if (outcome)
        outcome = Reflect::FromJson(text, saved);
    if (outcome)
        return saved;
    Log::Error("{} cannot be read and is left as it is: {}", FilePath(), outcome.Cause());
    return std::nullopt;
}

std::vector<SavedWeapon> GatherWeapons(const Arsenal& arsenal)
{
    std::vector<SavedWeapon> saved;
    for (const Ref<Weapon>& weapon : arsenal.weapons) {
        // A negative count marks a gun not yet filled, so one with a clip of 30 is saved as 30.
        const Ref<Gun> gun = weapon.As<Gun>();
        // A gun that has never been drawn is still to be filled.
        const int loaded = !gun ? 0 : gun->loaded < 0 ? gun->clipSize : gun->loaded;
        if (weapon)
            saved.push_back({weapon->Owner().Name(), weapon == arsenal.selected, loaded});
    }
    return saved;
}

void RestoreWeapons(Arsenal& arsenal, const std::vector<SavedWeapon>& saved)
{
    Ref<Weapon> selected;
    for (const SavedWeapon& entry : saved) {
        for (const Ref<Weapon>& weapon : arsenal.weapons) {
            if (!weapon || weapon->Owner().Name() != entry.name)
                continue;
            // Kept between 0 and the clip: a saved 40 becomes 30 in a clip of 30, and a negative
            // number becomes 0 rather than the mark of an unfilled gun.
            if (const Ref<Gun> gun = weapon.As<Gun>())
                gun->loaded = std::max(std::min(entry.loaded, gun->clipSize), 0);
            // When several usable weapons match a selected entry, the last one wins.
            if (entry.isSelected && arsenal.IsUsable(*weapon))
                selected = weapon;
        }
    }
    // Selects nothing when no saved selection matches a usable weapon.
    arsenal.Select(selected);
}

}  // namespace

void Backpack::Save()
{
    // An existing file must be readable before it is replaced, or a damaged one would be lost.
    if (Files::Exists(FilePath()) && !ReadFile())
        return;

    SavedBackpack saved;
    // The attributes are marked as changed so that Store takes them from the file and not from the
    // catalogue.
    for (const ItemStack& stack : stacks)
        saved.items.push_back({.id = stack.item->id,
                               .name = stack.item->name,
                               .amount = stack.amount,
                               .changeAttributes = true,
                               .attributes = stack.attributes});
    if (const Ref<AmmoPouch> pouch = Owner().Get<AmmoPouch>())
        saved.ammunition = pouch->stocks;
    if (const Ref<Arsenal> arsenal = Owner().Get<Arsenal>())
        saved.weapons = GatherWeapons(*arsenal);

    if (const Outcome outcome = Files::SafeWrite(FilePath(), Reflect::ToJson(saved)); !outcome)
        Log::Error("{} could not be written: {}", FilePath(), outcome.Cause());
}

void Backpack::Load()
{
    const std::optional<SavedBackpack> saved = Files::Exists(FilePath()) ? ReadFile() : std::nullopt;
    if (!saved)
        return;

    if (const Ref<AmmoPouch> pouch = Owner().Get<AmmoPouch>()) {
        // Emptied before the items are stored, because Store can put ammunition into the pouch and
        // a later clear would drop it.
        pouch->stocks.clear();
        for (const AmmoStock& stock : saved->ammunition)
            pouch->AddAmmo(stock.id, stock.amount);
    }
    stacks.clear();
    for (const ItemReference& reference : saved->items)
        Store(reference);
    if (const Ref<Arsenal> arsenal = Owner().Get<Arsenal>())
        RestoreWeapons(*arsenal, saved->weapons);
    // Fired once, after stacks, ammunition and weapons are all in place.
    onChanged.Fire();
}

}  // namespace Quorvath
