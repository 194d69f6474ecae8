#pragma once

#include "menus/basic/toggle_menu.h"
#include "save/connector.h"

namespace Quorvath {

/// A bare pause panel, with no locks, animation, sound or focus of its own.
class SimpleMenu : public Component {
public:
    using Events = MenuEvents;

    static inline Ref<SimpleMenu> instance;

    Ref<Object> holder;
    Ref<vEasyLock> easyLock;
    bool usePauseMenu = false;
    std::string pauseInput;
    float inputWait = 0;
    float lockWait = 0;
    Events events;
    Ref<Object> genAct;
    bool buffInput = false;
    bool menuState = false;
    bool locked = false;

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override;

    void MenuCheck();
    Routine BuffMenu();
    /// Hides the panel, which still counts as open.
    void MenuHide_Quit();
    void GenAct_Catch(Ref<Object> newObj) { genAct = newObj; }
    void GenAct_Clear() { genAct = {}; }

    void Lock_State(bool newLock) { locked = newLock; }
    void Lock_DelayUpdate(float delay) { lockWait = delay; }
    void Lock_StateDelay(bool newLock);
    static void HUD_State(bool state) { MenuWindow::HUD_State(state); }
    static void HUD_StateNoCheck(bool state) { MenuWindow::HUD_StateNoCheck(state); }
};

/// Lets a scene or a template lock the pause panel without a reference to it.
class SimpleMenu_Con : public Component {
public:
    void Lock_State(bool newLock) { Forward(SimpleMenu::instance, &SimpleMenu::Lock_State, newLock); }
    void Lock_DelayUpdate(float delay) { Forward(SimpleMenu::instance, &SimpleMenu::Lock_DelayUpdate, delay); }
    void Lock_StateDelay(bool newLock) { Forward(SimpleMenu::instance, &SimpleMenu::Lock_StateDelay, newLock); }
};

}  // namespace Quorvath
