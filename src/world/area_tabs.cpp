/*
 * Adds, removes and selects a bar's tabs, finding them by button because a removal shifts
 * positions.
 */
#include "world/area_tabs.h"

namespace Quorvath::AreaTabs {

void Select(Ref<TabBar> bar, Ref<TabButton> button)
{
    if (bar && Contains(bar->tabs, button))
        bar->Select(IndexOf(bar->tabs, button));
}

void PutBack(Ref<TabBar> bar, Ref<TabButton> button)
{
    if (!bar || !button)
        return;
    if (!Contains(bar->tabs, button))
        bar->tabs.push_back(button);
    // Before the bar starts, the list alone changes.
    if (bar->isStarted) {
        bar->isChanged = true;
        bar->Rebind();
        Select(bar, button);
    }
}

void Withdraw(Ref<TabBar> bar, Ref<TabButton> button)
{
    if (!bar)
        return;
    const Ref<TabButton> selected = bar->SelectedTab();
    std::vector<Ref<TabButton>>& tabs = bar->tabs;
    for (std::size_t index = 0; index < tabs.size(); ++index) {
        if (tabs[index] == button) {
            tabs[index] = tabs.back();
            tabs.pop_back();
        }
    }
    // The moved tab may be the selected one: with A, B, C and C selected, withdrawing A gives C,
    // B, so the index goes from 2 to 0.
    if (Contains(tabs, selected))
        bar->selectedIndex = IndexOf(tabs, selected);
}

}  // namespace Quorvath::AreaTabs
