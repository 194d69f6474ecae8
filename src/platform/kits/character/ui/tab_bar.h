#pragma once

#include <vector>

#include "platform/kits/character/controls/generic_input.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// One tab of a tab bar. The UI button on the same object chooses it.
class TabButton : public Component {
public:
    /// Both are active only while the tab is the selected one.
    Ref<Object> window;
    Ref<Object> highlight;
    Callbacks<> onSelect;
};

/// A row of tabs of which one shows its window.
class TabBar : public Component {
public:
    std::vector<Ref<TabButton>> tabs;
    /// Counted from 0.
    int selectedIndex = 0;
    GenericInput previousInput{"Q", "LB", "LB"};
    GenericInput nextInput{"E", "RB", "RB"};
    /// It has run its own start-up.
    bool isStarted = false;
    /// `tabs` has changed: the bar rebinds in its next frame, unless Rebind comes first.
    bool isChanged = false;
    Callbacks<int> onSelect;

    /// A position outside the list is an error, unless the list is empty.
    void Select(int index);
    /// Empty when the selected position has no tab.
    Ref<TabButton> SelectedTab() const;
    /// Makes each tab's button choose the position that it now has.
    void Rebind();

    void OnEnable() override { enabledFrame_ = Time::Frame(); }
    void OnStart() override;
    void OnFrame() override;

private:
    void Step(int by);

    /// Every tab that it has had, so that one taken out of the list still loses its window and its click.
    std::vector<Ref<TabButton>> known_;
    std::int64_t enabledFrame_ = 0;
};

}  // namespace Quorvath
