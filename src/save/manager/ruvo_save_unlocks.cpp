// What the player has unlocked in fast travel, the rest menu and the emote menu, to and from its records.

#include "menus/emotes/easy_emotes.h"
#include "menus/rest/rest_menu.h"
#include "save/manager/ruvo_save.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

// Builds new records in the order of the live list and takes nothing over from earlier ones.
template <class Live>
std::vector<SavedUnlock> UnlocksOf(const std::vector<Live>& entries)
{
    std::vector<SavedUnlock> unlocks;
    unlocks.reserve(entries.size());
    for (const Live& entry : entries)
        unlocks.push_back({entry.name, entry.unlocked});
    return unlocks;
}

// Copies the flag alone, from the first argument to the second, so the same helper serves
// restoring and gathering. Names are not compared, and neither list changes its length.
template <class From, class To>
void CopyUnlocks(const From& from, To& to)
{
    for (auto [source, target] : Paired(from, to))
        target.unlocked = source.unlocked;
}

}  // namespace

// Each menu is handled on its own, so a scene that lacks one still restores the others.
void Ruvo_Save::Menus_Update()
{
    if (easyTravel) {
        // Rises for locked areas too, because it is incremented before the flag is tested. With
        // saved flags on, off, on, only Area_Unlock(3) is called.
        int number = 0;
        for (auto [saved, live] : Paired(ruvoData.ruvoAreaData.areas, easyTravel->areas)) {
            // The first area is the scene's to unlock.
            if (++number > 1 && saved.unlocked)
                easyTravel->Area_Unlock(number);
            // Copies both values, so a location can become locked again here, while the calls for
            // areas and emotes only ever unlock.
            CopyUnlocks(saved.location, live.location);
        }
    }
    if (restMenu)
        CopyUnlocks(ruvoData.ruvoMenuData.restMenuItems, restMenu->menuItems);
    if (easyEmotes) {
        const std::vector<SavedUnlock>& saved = ruvoData.ruvoMenuData.emotes;
        for (int number = 1; HasSlot(saved, number) && HasSlot(easyEmotes->emotes, number); ++number) {
            if (Slot(saved, number).unlocked)
                easyEmotes->Emote_Unlock(number);
        }
    }
}

void Ruvo_Save::Menus_DataCatch()
{
    if (easyTravel) {
        // Without the clearing, a second catch would append every area again.
        ruvoData.ruvoAreaData.areas.clear();
        for (const vEasyTravel::Areas& area : easyTravel->areas)
            ruvoData.ruvoAreaData.areas.push_back({area.name, area.unlocked, UnlocksOf(area.location)});
        // Fresh records start the player at the first location of the first area.
        ruvoData.ruvoPlayerData.curArea = ruvoData.ruvoPlayerData.curLocation = 1;
    }
    if (restMenu)
        ruvoData.ruvoMenuData.restMenuItems = UnlocksOf(restMenu->menuItems);
    if (easyEmotes)
        ruvoData.ruvoMenuData.emotes = UnlocksOf(easyEmotes->emotes);
}

// Refreshes flags in the records that exist and adds none, unlike Menus_DataCatch, which rebuilds
// the lists.
void Ruvo_Save::GatherMenus()
{
    if (easyTravel) {
        CopyUnlocks(easyTravel->areas, ruvoData.ruvoAreaData.areas);
        for (auto [saved, live] : Paired(ruvoData.ruvoAreaData.areas, easyTravel->areas))
            CopyUnlocks(live.location, saved.location);
    }
    if (restMenu)
        CopyUnlocks(restMenu->menuItems, ruvoData.ruvoMenuData.restMenuItems);
    if (easyEmotes)
        CopyUnlocks(easyEmotes->emotes, ruvoData.ruvoMenuData.emotes);
}

}  // namespace Quorvath
