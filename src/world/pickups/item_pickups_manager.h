#pragma once

#include "save/connector.h"
#include "save/windows/tabbed.h"
#include "save/windows/toggle_window.h"
#include "world/pickups/pickup_records.h"

namespace Quorvath {

class FadingCanvas;
class vEasyTravel;

/// The collectibles: learns from the pickups how many there are, counts those taken, and lists them in a window of its
/// own. Areas, locations and item slots count from 1.
class ItemPickups_Manager : public Tabbed<ToggleWindow>, public PickupRecords {
public:
    static inline Ref<ItemPickups_Manager> instance;

    Ref<vEasyTravel> easyTravel;
    Ref<FadingCanvas> fadeCanvas;
    Ref<AudioSource> menuSounds;
    Ref<TabBar> toolBarSel;
    TabSelectables selectables;
    bool autoStart = false;
    /// Gives the pickups `startBuff` seconds to register before the totals are taken.
    bool useStartBuff = false;
    float startBuff = 0;
    PickupSettings pickupSettings;
    Events events;
    int curArea = 0;
    int curLocation = 0;
    int curCollected = 0;
    int items_Total = 0;
    bool curMenuState = false;
    bool buffLock = false;

    ItemPickups_Manager() { menuInput = {"Backspace", "Back", "Back"}; }

    void OnCreate() override { instance = this; }
    void OnStart() override;
    void OnFrame() override { PollButtons(buffLock); }

    // Counting.

    void StartInit();
    /// Takes the totals, and fills the HUD's counter and the window.
    void MenuInit();
    void Item_Add(Ref<Object> pickup, int area, int location, int itemSlot, int amount);
    /// Counts under the current place or, when that has no such slot, under the place where the pickup registered.
    void Item_Pickup(Ref<Object> pickup, int itemSlot, int count);
    void Text_Update(int slot) { UpdateTexts(KindHere(slot)); }
    void Text_UpdateAll() { UpdateTexts({}); }
    void PickupSound_Play();
    void MainDisplay_State(bool state);

    // Unlocks. The window follows at its next opening.

    void Area_Unlock(int area);
    void Area_Lock(int area);
    void Location_Unlock(int location) { SetLocationUnlocked(location, true); }
    void Location_Lock(int location) { SetLocationUnlocked(location, false); }
    void Item_Unlock(int area, int location, int itemSlot) { MenuOf({area, location, itemSlot}).unlocked = true; }
    void Item_Lock(int area, int location, int itemSlot) { MenuOf({area, location, itemSlot}).unlocked = false; }
    void Area_Set(int area) { curArea = area; }
    void Location_Set(int location) { curLocation = location; }
    void Area_Clear() { curArea = -1; }
    void Location_Clear() { curLocation = 0; }

    // The window.

    void MenuCheck() override;
    void MenuState(bool state);
    void MenuOpen();
    void MenuClose();
    /// For when the selected tab has changed.
    void Areas_Check();
    void Holders_Check(int pos);
    void Highlights_Check(int pos);
    void Highlights_Clear() { HideInEveryLocation(&LocationMenu::highlight); }
    void SelectablesLoc_Check();
    void Audio_Play(Ref<AudioClip> clip);
    void Player_Find() { EnsurePlayer(); }
    void Player_Clear() { ForgetPlayer(); }
    void Player_LockState(bool state) { LockWholePlayer(state); }

private:
    /// A kind of item by its numbers, which may name none.
    struct Kind {
        int area = 0;
        int location = 0;
        int slot = 0;
    };

    bool HasControls() const override { return curMenuState; }
    void AdaptToJoystick() override;
    void FocusSelectedTab() override { selectables.FocusSelected(toolBarSel); }

    std::vector<AreasMenu>& MenuAreas() { return pickupSettings.pickupMenu.areasMenu; }
    /// That slot of the current place.
    Kind KindHere(int slot) const;
    bool Exists(Kind kind) const;
    ItemsData& DataOf(Kind kind);
    ItemsMenu& MenuOf(Kind kind);
    /// Marks the pickup's holders, and returns the kind that it registered under.
    Kind MarkCollected(Ref<Object> pickup);
    void AddUpTotals();
    void StartMainDisplay();
    void UpdateTexts(Kind taken);
    void UpdateMenuCounts();
    void WriteCount(Ref<Text> label, int count, int total) const;
    void SetLocationUnlocked(int location, bool unlocked);

    void FillMenu();
    void ShowUnlockedEntries();
    int SelectedArea();
    LocationMenu* CurrentLocation();
    void HideInEveryLocation(Ref<Object> LocationMenu::*part);
    void ShowInSelectedArea(Ref<Object> LocationMenu::*part, int pos);
};

/// Lets a scene or a template lock the pickups menu without a reference to it.
class ItemPickups_Con : public Component {
public:
    using Manager = ItemPickups_Manager;

    void Lock_State(bool newLock) { Forward(Manager::instance, &Manager::Lock_State, newLock); }
    void Lock_DelayUpdate(float delay) { Forward(Manager::instance, &Manager::Lock_DelayUpdate, delay); }
    void Lock_StateDelay(bool newLock) { Forward(Manager::instance, &Manager::Lock_StateDelay, newLock); }
};

}  // namespace Quorvath
