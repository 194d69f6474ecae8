#pragma once

#include "save/player/easy_lock.h"
#include "save/windows/menu_window.h"
#include "save/windows/tabbed.h"
#include "save/windows/window_face.h"
#include "world/carrying_event.h"

namespace Quorvath {

class GameController;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class vRebirth;

/// Fast travel: the world's areas and locations, which of them the player has unlocked and stands in, the journey
/// between them, and the window that offers it. Areas and locations count from 1.
class vEasyTravel : public Tabbed<MenuWindow>, public WindowFace {
public:
    struct Location {
        std::string name;
        /// Its button.
        Ref<Object> holder;
        Ref<Object> highlight;
        /// Marks the current location.
        Ref<Object> curRestIcon;
        Ref<Sprite> preview;
        Ref<Text> text;
        /// Where the player arrives.
        Ref<Object> travelTrans;
        bool unlocked = false;
    };

    struct Areas {
        std::string name;
        Ref<TabButton> toolBarButton;
        Ref<Object> holder;
        Ref<Object> highlight;
        Ref<Text> text;
        std::vector<Location> location;
        bool unlocked = false;
    };

    /// The stages of a travel.
    struct InitEvents {
        Callbacks<> initTravel;
        Callbacks<> preTravel;
        Callbacks<> midTravel;
        Callbacks<> onTravelDone;
        bool useLateTravel = false;
        float lateTravelDelay = 0;
        Callbacks<> lateTravelEvent;
    };

    struct Events : InitEvents {
        Callbacks<> onCancelButton;
        Callbacks<> onAreaUnlock;
        AreaUnlockEvent areaUnlockEvent;
        Callbacks<> onLocationUnlock;
        LocationUnlockEvent locationUnlockEvent;
    };

    static inline Ref<vEasyTravel> instance;

    bool delayHide = false;
    float hideWait = 0;
    bool delayTravel = false;
    float travelWait = 0;
    bool useTravelPart = false;
    Ref<Object> partHold;
    Ref<ParticleSystem> travelPart;
    bool partDelay = false;
    float partWait = 0;
    /// Leaves it to the rebirth sequence to bring the player back.
    bool useRebirth = false;
    bool useTravelSound = false;
    Ref<AudioClip> travelSound;
    std::vector<Areas> areas;

    float hideDelay = 0;
    Ref<vEasyLock_Con> easyLock_Con;
    Ref<Image> previewImage;
    Ref<TabBar> toolBarSel;
    TabSelectables selectables;
    /// For the travel without the window.
    InitEvents initEvents;
    Events events;

    int curArea = 0;
    int curLocation = 0;
    Ref<Object> curPlayer;
    Ref<vRebirth> rebirth;
    Ref<GameController> gameCont;
    bool menuCurState = false;
    bool buffInput = false;

    void OnCreate() override { instance = this; }
    void OnStart() override { StartInit(); }
    void OnFrame() override;

    void StartInit();

    // Places. None of these saves.

    bool HasPlace(int area, int location) const;
    void Area_Unlock(int area);
    void Area_Lock(int area);
    void Area_Set(int temp) { curArea = temp; }
    void Area_Clear() { curArea = -1; }
    /// These two act within the current area.
    void Location_Unlock(int loc);
    void Location_Lock(int loc) { Slot(Slot(areas, curArea).location, loc).unlocked = false; }
    void Location_Set(int temp) { curLocation = temp; }
    void Location_Clear() { curLocation = 0; }

    // The journey.

    /// From the window, to a location of the selected area; it saves.
    void TravelTo(int loc);
    /// To a location of the current area, leaving the current place as it is.
    void TravelTo_NoMenu(int loc);
    bool IsTravelling() const;
    void Player_Catch();
    void Player_Clear() { curPlayer = {}; }

    // The window. Bindings open it and hold the player.

    void Menu_ValuesSet();
    void MenuState(bool state);
    /// Opens it; it does not toggle.
    void MenuCheck();
    void MenuShow_Delay(float delay);
    /// For when the selected tab has changed.
    void Areas_Check();
    void Highlights_Check(int pos);
    void Preview_Update(int pos);
    void SelectablesLoc_Check();
    void Catch_Lock(Ref<vEasyLock> newLock);
    void Catch_Object(Ref<Object> action);
    static void EquipBlock_State(bool state);

private:
    bool HasControls() const override { return menuCurState; }
    void AdaptToKeyboard() override { ShowCursor(true); }
    void AdaptToJoystick() override;
    void FocusSelectedTab() override;

    bool IsBusy() const;
    bool CatchTraveller();
    Routine Travel(Ref<Object> arrival, bool isFromWindow);
    Routine PlayTravelEffect();
    Routine Arrive(bool isFromWindow);

    int SelectedArea() const;
    /// The number of an area's first location that the player has found; 1 when he has found none.
    int FirstFound(int area) const;
    void Close();
    void ShowUnlockedPlaces();
    void HideInEveryLocation(Ref<Object> Location::*part);
    void MarkCurrentLocation();
    void ShowCursor(bool shown);
};

}  // namespace Quorvath
