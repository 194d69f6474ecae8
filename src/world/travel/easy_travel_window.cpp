/*
 * Runs the travel window: opening and closing it, and keeping its rows, highlights, preview and
 * focus in step with the unlocked places. Two areas matter throughout: the current one, where the
 * player stands, and the selected one, whose tab is open. MenuState leads to MenuCheck or Close,
 * and menuCurState tells OnFrame whether cancel counts. Opening shows the rows first, then marks
 * the current place, and moves the focus after a wait.
 */
#include "platform/ui/image.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/holders.h"
#include "world/area_tabs.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

void vEasyTravel::Menu_ValuesSet()
{
    for (const Areas& area : areas) {
        WriteIfSet(area.text, area.name);
        ShowIfSet(area.highlight, false);
        for (const Location& location : area.location)
            WriteIfSet(location.text, location.name);
    }
    HideInEveryLocation(&Location::highlight);
    ShowUnlockedPlaces();
    AreaTabs::WithdrawUnreached(toolBarSel, areas);
}

void vEasyTravel::OnFrame()
{
    // The tests run in this order so that a locked or closed window never gets as far as taking
    // the cancel button's release.
    if (locked || !menuCurState || !TakeRelease(cancel, buffInput))
        return;
    // Closing comes first, so listeners to the cancel event find menuCurState already false.
    MenuState(false);
    events.onCancelButton.Fire();
}

void vEasyTravel::MenuState(bool state)
{
    if (state)
        MenuCheck();
    else
        Close();
}

void vEasyTravel::MenuCheck()
{
    constexpr float FocusWait = 0.52f;

    // Has to precede MarkCurrentLocation, because it hides the current-place icon of every
    // location.
    ShowUnlockedPlaces();
    ShowIfSet(holder, true);
    AreaTabs::SelectPlace(toolBarSel, areas, curArea, curLocation);
    // The current location's number means something only under its own area's tab. With area 2,
    // location 3 current but tab 1 selected, the preview shows location 1 of area 1.
    Preview_Update(SelectedArea() == curArea && HasPlace(curArea, curLocation) ? curLocation : 1);
    MarkCurrentLocation();
    PlayOpenState();
    if (useOpenSound)
        Audio_Play(openSound);
    // SelectablesLoc_Check adds its own 0.13 s, so the focus arrives about 0.65 s after opening.
    Start("SelCheckLoc_DelayBuff", After(FocusWait, [this] { SelectablesLoc_Check(); }));
    menuCurState = true;
}

void vEasyTravel::MenuShow_Delay(float delay)
{
    Start("MenuShowDelay", After(delay, [this] { MenuCheck(); }));
}

void vEasyTravel::Close()
{
    const auto putAway = [this] {
        ShowIfSet(holder, false);
        buffInput = false;
    };
    PlayCloseState();
    // With an animation the holder stays shown for hideDelay, so that the closing can be seen.
    // menuCurState still drops at once, and cancel is ignored meanwhile.
    if (!useAnim)
        putAway();
    else if (anim)
        Start("BuffMenu", After(hideDelay, putAway));
    PlayCloseSound();
    menuCurState = false;
}

void vEasyTravel::AdaptToJoystick()
{
    ShowCursor(false);
    Selectables_Check();
}

void vEasyTravel::Areas_Check()
{
    HideInEveryLocation(&Location::highlight);
    HideInEveryLocation(&Location::curRestIcon);
    if (SelectedArea() == curArea)
        MarkCurrentLocation();
    if (menuCurState)
        Selectables_Check();
    Preview_Update(FirstFound(SelectedArea()));
}

void vEasyTravel::Highlights_Check(int pos)
{
    HideInEveryLocation(&Location::highlight);
    ShowIfSet(Slot(Slot(areas, SelectedArea()).location, pos).highlight, true);
}

// When the selected area has no such location, or there is no image, the previous picture stays.
void vEasyTravel::Preview_Update(int pos)
{
    if (const Location* location = AreaTabs::Find(areas, SelectedArea(), pos); location && previewImage)
        previewImage->sprite = location->preview;
}

void vEasyTravel::SelectablesLoc_Check()
{
    constexpr float FocusWait = 0.13f;

    Restart("SelectablesLocCheck_Buff", After(FocusWait, [this] {
                // The place is looked up when the wait ends, so a change of current place in
                // between is respected.
                if (const Location* location = AreaTabs::Find(areas, curArea, curLocation);
                    location && location->holder)
                    EventSystem::SetFocus(location->holder);
            }));
}

void vEasyTravel::Catch_Lock(Ref<vEasyLock> newLock)
{
    Forward(easyLock_Con, &vEasyLock_Con::Catch_Lock, newLock);
}

void vEasyTravel::Catch_Object(Ref<Object> action)
{
    Forward(easyLock_Con, &vEasyLock_Con::Catch_Object, action);
}

void vEasyTravel::EquipBlock_State(bool state)
{
    Forward(Ruvo_Holders::instance, &Ruvo_Holders::EquipBlock_State, state);
}

int vEasyTravel::SelectedArea() const
{
    return AreaTabs::Selected(toolBarSel, areas, curArea);
}

// With locations locked, locked, unlocked the result is 3. An area that does not exist counts as
// empty and gives 1, so a caller that needs an unlocked place must test the flag itself.
int vEasyTravel::FirstFound(int area) const
{
    const int count = HasSlot(areas, area) ? Count(Slot(areas, area).location) : 0;
    for (int number = 1; number <= count; ++number) {
        if (Slot(Slot(areas, area).location, number).unlocked)
            return number;
    }
    return 1;
}

void vEasyTravel::FocusSelectedTab()
{
    selectables.FocusSelected(toolBarSel);
    // The row of a place not found yet is hidden: the focus goes to the first that is shown.
    const int area = SelectedArea();
    const Location* first = AreaTabs::Find(areas, area, 1);
    const Location* found = AreaTabs::Find(areas, area, FirstFound(area));
    // If location 1 is locked and 2 is unlocked, the focus moves to 2. If none is unlocked, found
    // is location 1 again, and its flag stops the move.
    if (first && !first->unlocked && found && found->unlocked && found->holder)
        EventSystem::SetFocus(found->holder);
}

void vEasyTravel::ShowUnlockedPlaces()
{
    for (const Areas& area : areas) {
        ShowIfSet(area.holder, area.unlocked);
        for (const Location& location : area.location)
            ShowIfSet(location.holder, location.unlocked);
    }
    HideInEveryLocation(&Location::curRestIcon);
}

void vEasyTravel::HideInEveryLocation(Ref<Object> Location::*part)
{
    for (const Areas& area : areas)
        HideAll(area.location, part);
}

void vEasyTravel::MarkCurrentLocation()
{
    if (const Location* location = AreaTabs::Find(areas, curArea, curLocation))
        ShowIfSet(location->curRestIcon, true);
}

void vEasyTravel::ShowCursor(bool shown)
{
    Forward(easyLock_Con, &vEasyLock_Con::CursorsShowLock_State, shown);
}

}  // namespace Quorvath
