#pragma once

#include "menus/basic/focusing.h"
#include "menus/basic/toggle_menu.h"
#include "save/connector.h"

namespace Quorvath {

class Text;

/// The plain toggle window: a header, rows of items, and music of its own.
class ComplexMenu : public Focusing<ToggleMenu> {
public:
    struct MenuItems {
        std::string name;
        /// Off, the row stays as the scene has it.
        bool setName = false;
        Ref<Object> holder;
        Ref<Text> text;
        bool unlocked = false;
    };

    static inline Ref<ComplexMenu> instance;

    Ref<AudioSource> mainMusic;
    Ref<AudioSource> menuMusic;
    Ref<Text> headerText;
    Ref<Object> onOpenSelect;
    float selectWait = 0;
    bool useMenuMusic = false;
    bool setHeader = false;
    std::string header;
    std::vector<MenuItems> menuItems;

    void OnCreate() override;

    void StartInit() override;
    void MenuValuesSet();
    void Selectable_Select() override;
    /// Every request takes effect in its turn.
    void Lock_StateDelay(bool newLock) override;

    // These only animate: the window counts as open or closed as before.
    void MenuShow(bool /*delay*/) { PlayOpenState(); }
    void MenuShow_Delay(float delay);
    void MenuHide() { PlayCloseState(); }
    void MenuHide_Delay(float delay);
    void MenuHide_Quit();

private:
    void Open() override;
    void Close() override;
    void AdaptToJoystick() override;
    Routine SelectBuff();
};

/// Lets a scene or a template drive the plain menu without a reference to it.
class ComplexMenu_Con : public Component {
public:
    void MenuCheck() { Forward(ComplexMenu::instance, &ComplexMenu::MenuCheck); }
    void Lock_State(bool newLock) { Forward(ComplexMenu::instance, &ComplexMenu::Lock_State, newLock); }
    void Lock_DelayUpdate(float delay) { Forward(ComplexMenu::instance, &ComplexMenu::Lock_DelayUpdate, delay); }
    void Lock_StateDelay(bool newLock) { Forward(ComplexMenu::instance, &ComplexMenu::Lock_StateDelay, newLock); }
};

}  // namespace Quorvath
