// Bosses, pickups and lives, to and from their records.

#include "save/connector.h"
#include "save/cues.h"
#include "save/manager/ruvo_save.h"
#include "world/bosses/boss_health.h"
#include "world/lives/lives.h"
#include "world/pickups/item_pickups_manager.h"

namespace Quorvath {
namespace {

using SavedPickups = Ruvo_ItemPickupsData;

// Serves both directions, restoring and gathering, which is why source and target have the same
// type. Only these three flags are copied; the target's other fields keep their values.
void CopyFlags(const Ruvo_BossData::Bosses& from, Ruvo_BossData::Bosses& to)
{
    to.isDead = from.isDead;
    to.objectActive = from.objectActive;
    to.dropItemActive = from.dropItemActive;
}

// Entries are matched by position and not by name, so the saved lists must keep the order of the
// live ones. The paired elements refer to the originals, and assigning to them changes the live
// data.
void RestoreCounts(const SavedPickups::Location& saved, PickupRecords::LocationData& live)
{
    live.curCollected = saved.curCollected;
    for (auto [savedItem, item] : Paired(saved.items, live.itemsData)) {
        item.curCollected = savedItem.curCollected;
        for (auto [savedPickup, pickup] : Paired(savedItem.itemsHolders, item.itemsHolders)) {
            pickup.collected = savedPickup.collected;
            // A pickup that was already collected is hidden, and one that was not is shown again.
            ShowIfSet(pickup.holder, !pickup.collected);
        }
    }
}

// The reverse of RestoreCounts. It fills entries that exist and adds none, so Shape must have
// sized the lists before.
void GatherCounts(const PickupRecords::LocationData& live, SavedPickups::Location& saved)
{
    saved.curCollected = live.curCollected;
    for (auto [savedItem, item] : Paired(saved.items, live.itemsData)) {
        savedItem.curCollected = item.curCollected;
        for (auto [savedPickup, pickup] : Paired(savedItem.itemsHolders, item.itemsHolders))
            savedPickup.collected = pickup.collected;
    }
}

// A template because areas, locations and items are separate types that share only these two
// fields here.
template <class Live, class Saved>
void GatherLabel(const Live& live, Saved& saved)
{
    saved.name = live.name;
    saved.unlocked = live.unlocked;
}

/// Gives the record the shape of the live trees, and the amounts, which gathering leaves alone.
void Shape(const PickupRecords::PickupSettings& live, SavedPickups& saved)
{
    // Starting from nothing drops old flags and counts along with the old sizes. The menu tree
    // then sets the sizes: a menu of two areas with 3 and 1 locations gives two saved areas with 3
    // and 1 locations.
    saved.areas.clear();
    for (const PickupRecords::AreasMenu& area : live.pickupMenu.areasMenu) {
        SavedPickups::Areas& savedArea = saved.areas.emplace_back();
        for (const PickupRecords::LocationMenu& location : area.location)
            savedArea.location.emplace_back().items.resize(location.items.size());
    }
    // A second pass over the other live tree, since the amounts and the pickup holders are found
    // there and not in the menu tree.
    for (auto [savedArea, area] : Paired(saved.areas, live.areasData)) {
        for (auto [savedLocation, location] : Paired(savedArea.location, area.locationData)) {
            for (auto [savedItem, item] : Paired(savedLocation.items, location.itemsData)) {
                savedItem.amount = item.amount;
                savedItem.itemsHolders.resize(item.itemsHolders.size());
            }
        }
    }
}

}  // namespace

void Ruvo_Save::Bosses_Update()
{
    if (!bossHealth)
        return;
    for (auto [saved, live] : Paired(ruvoData.ruvoBossData.bosses, bossHealth->bosses))
        CopyFlags(saved, live);
    // The checks follow the loop so that they work on the restored flags of all the bosses.
    bossHealth->Bosses_StateCheck();
    bossHealth->Bosses_ObjectCheck();
    bossHealth->Bosses_DropCheck();
}

void Ruvo_Save::Bosses_DataCatch()
{
    if (!bossHealth)
        return;
    // Takes over the live list whole, including its length, whereas GatherBosses only refreshes
    // the flags of entries already in the record.
    ruvoData.ruvoBossData.bosses.assign(bossHealth->bosses.begin(), bossHealth->bosses.end());
    bossHealth->Bosses_ObjectCheck();
    bossHealth->Bosses_DropCheck();
}

void Ruvo_Save::GatherBosses()
{
    if (!bossHealth)
        return;
    for (auto [saved, live] : Paired(ruvoData.ruvoBossData.bosses, bossHealth->bosses))
        CopyFlags(live, saved);
}

void Ruvo_Save::ItemPickups_Update()
{
    if (!itemPickupMan)
        return;
    const SavedPickups& saved = ruvoData.ruvoItemPickupsData;
    PickupRecords::PickupSettings& live = itemPickupMan->pickupSettings;

    itemPickupMan->curCollected = saved.curCollected;
    for (auto [savedArea, area] : Paired(saved.areas, live.areasData)) {
        area.curCollected = savedArea.curCollected;
        for (auto [savedLocation, location] : Paired(savedArea.location, area.locationData))
            RestoreCounts(savedLocation, location);
    }

    // Areas are numbered from 1, and the first is never passed to Area_Unlock. With areas 1 and 3
    // saved as unlocked, only Area_Unlock(3) is called. The increment stands first in the
    // condition so that locked areas are counted too.
    int number = 0;
    for (auto [savedArea, area] : Paired(saved.areas, live.pickupMenu.areasMenu)) {
        if (++number > 1 && savedArea.unlocked)
            itemPickupMan->Area_Unlock(number);
        for (auto [savedLocation, location] : Paired(savedArea.location, area.location)) {
            // Locations and items take the saved flag directly, whether true or false, while an
            // area saved as locked is left as it is.
            location.unlocked = savedLocation.unlocked;
            for (auto [savedItem, item] : Paired(savedLocation.items, location.items))
                item.unlocked = savedItem.unlocked;
        }
    }
    // Comes last, when both the counts and the unlocked flags are in place.
    itemPickupMan->Text_UpdateAll();
}

void Ruvo_Save::ItemPickups_DataCatch()
{
    // Shaping comes first because GatherItemPickups fills only what is there. That method tests
    // the manager itself, so it may be called without one.
    if (itemPickupMan)
        Shape(itemPickupMan->pickupSettings, ruvoData.ruvoItemPickupsData);
    GatherItemPickups();
}

// Merges two live trees into one saved tree: the counts and collected flags come from areasData,
// the names and unlocked flags from the menu.
void Ruvo_Save::GatherItemPickups()
{
    if (!itemPickupMan)
        return;
    SavedPickups& saved = ruvoData.ruvoItemPickupsData;
    const PickupRecords::PickupSettings& live = itemPickupMan->pickupSettings;

    saved.curCollected = itemPickupMan->curCollected;
    for (auto [savedArea, area] : Paired(saved.areas, live.areasData)) {
        savedArea.curCollected = area.curCollected;
        for (auto [savedLocation, location] : Paired(savedArea.location, area.locationData))
            GatherCounts(location, savedLocation);
    }
    for (auto [savedArea, area] : Paired(saved.areas, live.pickupMenu.areasMenu)) {
        GatherLabel(area, savedArea);
        for (auto [savedLocation, location] : Paired(savedArea.location, area.location)) {
            GatherLabel(location, savedLocation);
            for (auto [savedItem, item] : Paired(savedLocation.items, location.items))
                GatherLabel(item, savedItem);
        }
    }
}

void Ruvo_Save::Lives_Update()
{
    if (!CatchInstance(lives))
        return;
    lives->curLives = ruvoData.ruvoPlayerData.lives;
    // This is the component's own method of the same name, called once the count is set.
    lives->Lives_Update();
}

void Ruvo_Save::Lives_Catch()
{
    // With 3 in the record and 0 lives left, this keeps the 3, where GatherLives would store the
    // 0.
    if (CatchInstance(lives) && lives->curLives > 0)
        GatherLives();
}

void Ruvo_Save::GatherLives()
{
    if (CatchInstance(lives))
        ruvoData.ruvoPlayerData.lives = lives->curLives;
}

}  // namespace Quorvath
