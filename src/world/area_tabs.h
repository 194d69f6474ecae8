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

/// The number of the area whose tab is selected; when none is, `current`, or else the first.
template <class Area>
int Selected(Ref<TabBar> bar, const std::vector<Area>& areas, int current)
{
    const Ref<TabButton> tab = bar ? bar->SelectedTab() : nullptr;
    for (int number = 1; tab && number <= Count(areas); ++number) {
        if (Slot(areas, number).toolBarButton == tab)
            return number;
    }
    return HasSlot(areas, current) ? current : 1;
}

/// The location with those numbers, or null.
template <class Areas>
auto* Find(Areas& areas, int area, int location)
{
    const bool exists = HasSlot(areas, area) && HasSlot(Slot(areas, area).location, location);
    return exists ? &Slot(Slot(areas, area).location, location) : nullptr;
}

/// Selects the tab of a place's area, or the first area's when those numbers name no place.
template <class Area>
void SelectPlace(Ref<TabBar> bar, const std::vector<Area>& areas, int area, int location)
{
    if (!areas.empty())
        Select(bar, Slot(areas, Find(areas, area, location) ? area : 1).toolBarButton);
}

}  // namespace Quorvath::AreaTabs
