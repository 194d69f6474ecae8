/*
 * Runs a row of tabs of which one is shown. Start-up, clicks and the two inputs all lead to
 * Select, which hides the other known tabs, shows the chosen one and fires its callback before the
 * bar's own. Rebind hooks up tabs that are new to the list.
 */
#include "platform/kits/character/ui/tab_bar.h"

#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"

namespace Quorvath {

namespace {

void Show(const TabButton& tab, bool isSelected)
{
    for (const Ref<Object>& part : {tab.window, tab.highlight})
        if (part)
            part->SetActive(isSelected);
}

}  // namespace

REFLECT(TabButton, FIELDS(window, highlight, onSelect));
REFLECT(TabBar, FIELDS(tabs, selectedIndex, previousInput, nextInput, isStarted, isChanged, onSelect),
        OPERATIONS(Select, SelectedTab, Rebind));

void TabBar::OnStart()
{
    isStarted = true;
    Rebind();
    Select(HasIndex(tabs, selectedIndex) ? selectedIndex : 0);
}

void TabBar::OnFrame()
{
    if (isChanged)
        Rebind();
    // The press that opened its window is not meant for it.
    if (Time::Frame() == enabledFrame_)
        return;
    if (previousInput.WasPressed())
        Step(-1);
    else if (nextInput.WasPressed())
        Step(1);
}

void TabBar::Step(int by)
{
    // Adding the count first makes it wrap to the left too: of 3 tabs, a step of -1 from 0 gives
    // 2.
    if (Count(tabs) > 1)
        Select((selectedIndex + by + Count(tabs)) % Count(tabs));
}

Ref<TabButton> TabBar::SelectedTab() const
{
    return HasIndex(tabs, selectedIndex) ? At(tabs, selectedIndex) : nullptr;
}

void TabBar::Select(int index)
{
    if (tabs.empty())
        return;
    const Ref<TabButton> chosen = At(tabs, index);
    selectedIndex = index;
    // Comes first, so that tabs just added are known and get hidden too.
    Rebind();
    // A copy, so that the loop holds if hiding a part leads to a Rebind.
    for (const Ref<TabButton>& tab : std::vector(known_))
        if (tab && tab != chosen)
            Show(*tab, false);
    // Shown last, so that a window shared with another tab stays visible.
    Show(*chosen, true);
    chosen->onSelect.Fire();
    onSelect.Fire(index);
}

void TabBar::Rebind()
{
    isChanged = false;
    for (const Ref<TabButton>& tab : tabs) {
        // A tab bound twice would be selected twice by one click.
        if (!tab || Contains(known_, tab))
            continue;
        known_.push_back(tab);
        // The position is looked up at the click, so it follows a reordered list, and a removed
        // tab does nothing.
        if (const Ref<Button> button = tab->Owner().Get<Button>())
            button->onClick.Add(this, [this, tab] {
                if (Contains(tabs, tab))
                    Select(IndexOf(tabs, tab));
            });
    }
}

}  // namespace Quorvath
