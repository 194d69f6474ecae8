#pragma once

#include "save/windows/toggle_window.h"
#include "save/windows/window_face.h"

namespace Quorvath {

struct MenuEvents {
    Callbacks<> onOpen;
    Callbacks<> onClose;
    Callbacks<> onQuit;
};

/// What the plain menu, the hub and the emote menu have in common. Each gives its own steps for opening and closing.
class ToggleMenu : public ToggleWindow, public WindowFace {
public:
    using Events = MenuEvents;

    bool createInstance = false;
    Events events;
    /// The buttons are being ignored.
    bool buffInput = false;
    bool menuState = false;

    void OnStart() override { StartInit(); }
    void OnFrame() override { PollButtons(buffInput); }

    virtual void StartInit();
    void MenuCheck() override;
    /// Ends the debounce after `inputWait`, and hides a window that is closed by then.
    virtual Routine BuffMenu();

    void LockPlayer_State(bool state);
    void LockPlayer_Update(bool state) { lockPlayer = state; }

protected:
    bool HasControls() const override { return menuState; }

    virtual void Open() = 0;
    virtual void Close() = 0;

    void MarkOpen();
    /// Hides the window at once, or leaves it up for its closing animation.
    void PutAway();
};

}  // namespace Quorvath
