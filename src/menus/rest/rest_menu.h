#pragma once

#include "save/connector.h"
#include "save/player/easy_lock.h"
#include "save/player/holders.h"
#include "save/windows/menu_window.h"
#include "save/windows/window_face.h"

namespace Quorvath {

class Text;

/// The menu of a rest point. Bindings open it, and of the player's locks it handles only the cursor.
class vRestMenu : public MenuWindow, public WindowFace {
public:
    /// The saved game knows an item by its position.
    struct MenuItems {
        std::string name;
        Ref<Object> holder;
        Ref<Object> highLight;
        Ref<Text> text;
        bool unlocked = false;
    };

    struct Events {
        Callbacks<> onOpen;
        Callbacks<> onClose;
        Callbacks<> onSoloClose;
        Callbacks<> onCancelButton;
    };

    static inline Ref<vRestMenu> instance;

    Ref<vEasyLock_Con> easyLockCon;
    Ref<Object> onOpenSelect;
    bool createInstance = false;
    bool autoHide = false;
    bool showDelay = false;
    float showWait = 0;
    float hideWait = 0;
    float openSelectWait = 0;
    GenericInput menuInput{"Escape", "Start", "Start"};
    bool lockPlayer = false;
    float inputWait = 0;
    float lockWait = 0;
    std::vector<MenuItems> menuItems;
    Events events;
    bool menuState = false;
    bool buffInput = false;

    vRestMenu() { DefaultToArrowKeys(); }

    void OnCreate() override;
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();
    void MenuState(bool state);
    /// Brings the rows up to date and shows the window; it does not toggle.
    void MenuCheck();
    /// These two step aside for another window and come back, leaving the cursor and the rows as they are.
    void MenuHideSolo();
    void MenuShow_Delay(float delay) { Start("MenuShowDelay", MenuShowDelay(delay)); }

    /// The rows follow at the next opening.
    void MenuItem_Unlock(int item) { Slot(menuItems, item).unlocked = true; }
    void MenuItem_Lock(int item) { Slot(menuItems, item).unlocked = false; }
    void HighLight_Show(int show);
    void HighLight_Hide(int show);
    void HighLights_Hide();
    void Highlights_Check(int pos);

    void Catch_Lock(Ref<vEasyLock> newLock) { easyLockCon->easyLock = newLock; }
    void Catch_Object(Ref<Object> action) { easyLockCon->genAction = action; }

    Routine BuffMenu();
    Routine ShowBuff();
    Routine MenuShowDelay(float delay);
    Routine OpenSelect_Buff();

private:
    bool HasControls() const override { return menuState; }
    void AdaptToKeyboard() override { ShowCursor(true); }
    void AdaptToJoystick() override;

    void Close();
    void Reveal();
    void ShowUnlockedRows();
    void ShowCursor(bool shown);
};

/// Lets a rest point drive the rest menu and the HUD without a reference to either.
class vRestMenu_Con : public Component {
public:
    void MenuState(bool state) { Forward(vRestMenu::instance, &vRestMenu::MenuState, state); }
    void MenuShow_Delay(float delay) { Forward(vRestMenu::instance, &vRestMenu::MenuShow_Delay, delay); }
    void MenuHideSolo() { Forward(vRestMenu::instance, &vRestMenu::MenuHideSolo); }
    void MenuItem_Unlock(int item) { Forward(vRestMenu::instance, &vRestMenu::MenuItem_Unlock, item); }
    void MenuItem_Lock(int item) { Forward(vRestMenu::instance, &vRestMenu::MenuItem_Lock, item); }
    void HighLights_Hide() { Forward(vRestMenu::instance, &vRestMenu::HighLights_Hide); }
    void Catch_Lock(Ref<vEasyLock> newLock) { Forward(vRestMenu::instance, &vRestMenu::Catch_Lock, newLock); }
    void Catch_Object(Ref<Object> action) { Forward(vRestMenu::instance, &vRestMenu::Catch_Object, action); }

    void EquipBlock_State(bool state) { Forward(Ruvo_Holders::instance, &Ruvo_Holders::EquipBlock_State, state); }
    void HUD_State(bool state) { MenuWindow::HUD_State(state); }
    void HUD_StateNoCheck(bool state) { MenuWindow::HUD_StateNoCheck(state); }
};

}  // namespace Quorvath
