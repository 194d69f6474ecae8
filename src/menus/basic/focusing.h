#pragma once

#include "platform/scene/after.h"
#include "platform/ui/event_system.h"

// Each of these adds operations to a kind of window. The class that derives from one lists them in its own REFLECT,
// with `Window` as its BASE.
namespace Quorvath {

/// Gives and clears the focus, now or after a delay.
template <class Window>
class Focusing : public Window {
public:
    virtual void Selectable_Select() = 0;
    static void Selectable_Clear() { EventSystem::SetFocus({}); }

    void SelectableSelect_Delayed(float delay)
    {
        this->Start("SelSelect_DelayBuff", After(delay, [this] { Selectable_Select(); }));
    }

    void SelectableClear_Delayed(float delay) { this->Start("SelClear_DelayBuff", After(delay, &Selectable_Clear)); }
};

/// As Focusing, for a window whose next focus changes as it goes.
template <class Window>
class Refocusing : public Focusing<Window> {
public:
    Ref<Object> tempSelect;

    void Selectable_Select() override { EventSystem::SetFocus(tempSelect); }
    void SelectableTemp_Set(Ref<Object> newObj) { tempSelect = newObj; }
    void SelectableTemp_Clear() { tempSelect = {}; }

    void SelectableTemp_ClearDelay(float delay)
    {
        this->Restart("SelTempClear_DelayBuff", After(delay, [this] { SelectableTemp_Clear(); }));
    }
};

}  // namespace Quorvath
