#pragma once

#include "platform/kits/character/ui/tab_bar.h"

// The travel window and the pickups menu both have a tab for each area. Tabs are withdrawn and put back in any order,
// so an area is known by its button and never by the button's position. Both windows work without a tab bar too.
namespace Quorvath::AreaTabs {

/// Selects that button's tab, if the bar has it.
void Select(Ref<TabBar> bar, Ref<TabButton> button);

/// Puts a tab at the end, unless it is there, and selects it once the bar has started.
void PutBack(Ref<TabBar> bar, Ref<TabButton> button);

/// Takes a tab out; the last one moves into its place.
void Withdraw(Ref<TabBar> bar, Ref<TabButton> button);

/// At start-up, withdraws the tab of each area whose last location is locked, as long as it stands at the area's own
/// position. A lone area keeps its tab.
template <class Area>
void WithdrawUnreached(Ref<TabBar> bar, const std::vector<Area>& areas)
{
    if (!bar || areas.size() < 2)
        return;
    for (int index = 0; index < Count(areas); ++index) {
        const Area& area = areas[index];
        const bool isReached = !area.location.empty() && area.location.back().unlocked;
        if (!isReached && HasIndex(bar->tabs, index) && bar->tabs[index] == area.toolBarButton)
            Withdraw(bar, area.toolBarButton);
    }
}

/// `current` if there is such an area, and otherwise the first.
template <class Area>
int CurrentOrFirst(const std::vector<Area>& areas, int current)
{
    return HasSlot(areas, current) ? current : 1;
}

/// The number of the area whose tab is selected; as CurrentOrFirst when none is.
template <class Area>
int Selected(Ref<TabBar> bar, const std::vector<Area>& areas, int current)
{
    const Ref<TabButton> tab = bar ? bar->SelectedTab() : nullptr;
    for (int number = 1; tab && number <= Count(areas); ++number) {
        if (Slot(areas, number).toolBarButton == tab)
            return number;
    }
    return CurrentOrFirst(areas, current);
}

/// The location with those numbers, or null.
template <class Areas>
auto* Find(Areas& areas, int area, int location)
{
    const bool exists = HasSlot(areas, area) && HasSlot(Slot(areas, area).location, location);
    return exists ? &Slot(Slot(areas, area).location, location) : nullptr;
}

}  // namespace Quorvath::AreaTabs
