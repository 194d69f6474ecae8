#pragma once

#include "menus/basic/focusing.h"
#include "menus/basic/toggle_menu.h"
#include "save/connector.h"

namespace Quorvath {

class Button;
class Image;
class Item;
class Sprite;
class Text;
class vInventoryDisplay;

/// The hub: a row of main entries and a row of sub entries, and the way into the inventory and back.
class AdvancedMenu : public Refocusing<ToggleMenu> {
public:
    struct SubMenu {
        std::string name;
        Ref<Object> highlight;
        Ref<Button> button;
        Ref<Image> image;
        bool blank = false;
        bool unlocked = false;
    };

    struct MainMenu : SubMenu {
        Ref<Sprite> icon;
    };

    struct Menus {
        std::vector<MainMenu> mainMenu;
        std::vector<SubMenu> subMenu;
    };

    struct SubMenu_Items {
        std::string name;
        Ref<Item> vItem;
        bool singleUse = false;
    };

    static inline Ref<AdvancedMenu> instance;

    Menus menus;
    Color subMenuHide;
    Color subMenuShow;
    /// Names the highlighted entry.
    Ref<Text> selectText;
    std::vector<SubMenu_Items> subMenuItems;
    /// The chosen main entry, counted from 1; -1 for none.
    int curSelIndex = 0;

    void OnCreate() override;

    void StartInit() override;
    void MenuValuesSet();

    // These step aside for another window and come back, leaving the locks as they are.
    void MenuShow(bool delay);
    void MenuShow_Delay(float delay);
    void MenuHide();
    void MenuHide_Delay(float delay);

    void MainMenu_SlotSet(int slot);
    void SubMenu_SlotSet(int slot);
    void Highlights_Hide();
    void SelectText_Update(const std::string& name);
    void SelectText_Clear() { SelectText_Update(""); }
    void SelectIndex_Set(int index) { curSelIndex = index; }
    void SelectIndex_Clear() { curSelIndex = -1; }

    void InventoryShow_Equipment();
    void InventoryShow_Items();
    static void InventoryHide_All();
    /// `state` is whether the inventory is open; false brings the hub back.
    void Inventory_Return(bool state);

private:
    void Open() override;
    void Close() override;
    void AdaptToJoystick() override;

    Routine ShowDelay(float delay);
    void Highlight(const SubMenu& entry);
    void FocusMainEntry(int slot);
    void OpenInventory(void (vInventoryDisplay::*showPage)());
};

/// Lets the player's inventory reach the hub without a reference to it.
class AdvancedMenu_Con : public Component {
public:
    void Audio_Play(Ref<AudioClip> clip) { Forward(AdvancedMenu::instance, &AdvancedMenu::Audio_Play, clip); }
    void Inventory_Return(bool state) { Forward(AdvancedMenu::instance, &AdvancedMenu::Inventory_Return, state); }
};

}  // namespace Quorvath
