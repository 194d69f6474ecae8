/*
 * Passes calls from content on to whichever vEasyTravel last put itself in vEasyTravel::instance,
 * and keeps no state of its own. Unlocking or locking a location acts within the current area, so
 * Area_Set has to come before either. The equipment and HUD calls go to static functions and do
 * not involve the instance.
 */
#pragma once

#include "save/connector.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

/// Lets a scene or a template drive fast travel without a reference to it.
class vEasyTravel_Con : public Component {
public:
    void MenuState(bool state) { Forward(vEasyTravel::instance, &vEasyTravel::MenuState, state); }
    void MenuShow_Delay(float delay) { Forward(vEasyTravel::instance, &vEasyTravel::MenuShow_Delay, delay); }
    void Selectables_Check() { Forward(vEasyTravel::instance, &vEasyTravel::Selectables_Check); }
    void Selectables_CheckDelay(float delay)
    {
        Forward(vEasyTravel::instance, &vEasyTravel::Selectables_CheckDelay, delay);
    }
    void Selectables_ClearDelay(float delay)
    {
        Forward(vEasyTravel::instance, &vEasyTravel::Selectables_ClearDelay, delay);
    }
    void Areas_Check() { Forward(vEasyTravel::instance, &vEasyTravel::Areas_Check); }
    void Area_Unlock(int area) { Forward(vEasyTravel::instance, &vEasyTravel::Area_Unlock, area); }
    void Area_Lock(int area) { Forward(vEasyTravel::instance, &vEasyTravel::Area_Lock, area); }
    // Stored without a range check, as is the number given to Location_Set. Area_Set(2) and
    // Location_Set(3), in either order, make the third location of the second area the current
    // place.
    void Area_Set(int area) { Forward(vEasyTravel::instance, &vEasyTravel::Area_Set, area); }
    // Leaves -1, while Location_Clear leaves 0; places count from 1, so neither number names one.
    void Area_Clear() { Forward(vEasyTravel::instance, &vEasyTravel::Area_Clear); }
    void Location_Set(int loc) { Forward(vEasyTravel::instance, &vEasyTravel::Location_Set, loc); }
    void Location_Clear() { Forward(vEasyTravel::instance, &vEasyTravel::Location_Clear); }
    void Location_Unlock(int loc) { Forward(vEasyTravel::instance, &vEasyTravel::Location_Unlock, loc); }
    void Location_Lock(int loc) { Forward(vEasyTravel::instance, &vEasyTravel::Location_Lock, loc); }
    // Counts within the area of the selected tab, whereas TravelTo_NoMenu counts within the
    // current area. With tab 2 selected and area 1 current, 3 means the third location of area 2
    // here and of area 1 there.
    void TravelTo(int loc) { Forward(vEasyTravel::instance, &vEasyTravel::TravelTo, loc); }
    void TravelTo_NoMenu(int loc) { Forward(vEasyTravel::instance, &vEasyTravel::TravelTo_NoMenu, loc); }
    void Player_Catch() { Forward(vEasyTravel::instance, &vEasyTravel::Player_Catch); }
    void Player_Clear() { Forward(vEasyTravel::instance, &vEasyTravel::Player_Clear); }
    void Highlights_Check(int pos) { Forward(vEasyTravel::instance, &vEasyTravel::Highlights_Check, pos); }
    void Catch_Lock(Ref<vEasyLock> newLock) { Forward(vEasyTravel::instance, &vEasyTravel::Catch_Lock, newLock); }
    void Catch_Object(Ref<Object> action) { Forward(vEasyTravel::instance, &vEasyTravel::Catch_Object, action); }

    void Selectables_Clear()
    {
        // The function is static and would run without an instance, so this test is what keeps the
        // call from acting before a fast travel exists.
        if (vEasyTravel::instance)
            vEasyTravel::Selectables_Clear();
    }

    void EquipBlock_State(bool state) { vEasyTravel::EquipBlock_State(state); }
    void HUD_State(bool state) { MenuWindow::HUD_State(state); }
    void HUD_StateNoCheck(bool state) { MenuWindow::HUD_StateNoCheck(state); }
};

}  // namespace Quorvath
