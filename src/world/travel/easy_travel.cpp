/*
 * Moves the player between unlocked places, either from the travel window or directly. Both ways
 * check that no travel is running, catch the player through the game controller and start the same
 * Travel routine, which hides, moves and brings back the player while firing callbacks at each
 * stage. The window form also records the new place, asks for the save data to be updated and dims
 * the player's light. curPlayer is needed from the catch until the arrival is over, and is cleared
 * after that.
 */
#include "world/travel/easy_travel.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "save/connector.h"
#include "save/manager/ruvo_save.h"
#include "save/player/current_player.h"
#include "save/player/player_light.h"
#include "world/area_tabs.h"
#include "world/lives/rebirth.h"
#include "world/steps.h"

namespace Quorvath {
namespace {

/// Puts the light out and has it fade back, which it does once it is unlocked.
void DipLight(vPlayerLight& light)
{
    // The intensity is read first, because the next call sets it to zero.
    const float intensity = light.GetIntensity();
    light.PlayLightNoFade_SetCustom(0);
    light.PlayLight_SetCustom(intensity);
}

}  // namespace

REFLECT(vEasyTravel::Location, FIELDS(name, holder, highlight, curRestIcon, preview, text, travelTrans, unlocked));
REFLECT(vEasyTravel::Areas, FIELDS(name, toolBarButton, holder, highlight, text, location, unlocked));
REFLECT(vEasyTravel::InitEvents,
        FIELDS(initTravel, preTravel, midTravel, onTravelDone, useLateTravel, lateTravelDelay, lateTravelEvent));
REFLECT(vEasyTravel::Events, BASE(vEasyTravel::InitEvents),
        FIELDS(onCancelButton, onAreaUnlock, areaUnlockEvent, onLocationUnlock, locationUnlockEvent));
REFLECT(vEasyTravel, BASE(MenuWindow),
        FIELDS(delayHide, hideWait, delayTravel, travelWait, useTravelPart, partHold, travelPart, partDelay, partWait,
               useRebirth, useTravelSound, travelSound, areas, useAnim, openString, closeString, hideDelay,
               useOpenSound, openSound, useCloseSound, closeSound, easyLock_Con, holder, anim, previewImage, menuSounds,
               toolBarSel, selectables, initEvents, events, curArea, curLocation, curPlayer, rebirth, gameCont,
               menuCurState, buffInput),
        OPERATIONS(StartInit, Area_Unlock, Area_Lock, Area_Set, Area_Clear, Location_Unlock, Location_Lock,
                   Location_Set, Location_Clear, TravelTo, TravelTo_NoMenu, IsTravelling, Player_Catch, Player_Clear,
                   Audio_Play),
        OPERATIONS(Menu_ValuesSet, MenuState, MenuCheck, MenuShow_Delay, Areas_Check, Highlights_Check, Preview_Update,
                   Selectables_Check, Selectables_CheckDelay, Selectables_Clear, Selectables_ClearDelay,
                   SelectablesLoc_Check, Catch_Lock, Catch_Object, EquipBlock_State));

void vEasyTravel::StartInit()
{
    FollowInput();
    buffInput = locked = false;
    Player_Clear();
    // The controller is looked for a moment later by a routine, so a travel requested before then
    // is refused by CatchTraveller.
    if (!gameCont)
        Start("GameCont_FindBuff", CatchGameController(gameCont));
    if (useRebirth)
        CatchInstance(rebirth);
    Menu_ValuesSet();
}

bool vEasyTravel::HasPlace(int area, int location) const
{
    return AreaTabs::Find(areas, area, location) != nullptr;
}

void vEasyTravel::Area_Unlock(int area)
{
    // The exchange returns the previous state, so unlocking an area twice neither puts its button
    // back again nor repeats the events.
    if (std::exchange(Slot(areas, area).unlocked, true))
        return;
    AreaTabs::PutBack(toolBarSel, Slot(areas, area).toolBarButton);
    events.onAreaUnlock.Fire();
    // The number is stored before firing, so a listener can take it from the field as well as from
    // the argument.
    events.areaUnlockEvent.areaInt = area;
    events.areaUnlockEvent.Fire(area);
}

void vEasyTravel::Area_Lock(int area)
{
    if (std::exchange(Slot(areas, area).unlocked, false))
        AreaTabs::Withdraw(toolBarSel, Slot(areas, area).toolBarButton);
}

void vEasyTravel::Location_Unlock(int loc)
{
    // The location is looked up in curArea, which may differ from the area whose tab is selected
    // in the window.
    if (std::exchange(Slot(Slot(areas, curArea).location, loc).unlocked, true))
        return;
    events.onLocationUnlock.Fire();
    events.locationUnlockEvent.locInt = loc;
    events.locationUnlockEvent.Fire(loc);
}

void vEasyTravel::TravelTo(int loc)
{
    const int area = SelectedArea();
    // Both numbers must match for the request to be dropped. From area 1, location 2, choosing
    // location 2 does nothing under tab 1 but travels under tab 0. This test comes first, so
    // choosing the present place logs no warning.
    if ((area == curArea && loc == curLocation) || IsBusy())
        return;
    // The destination is fixed before the window closes, so a change of tab during closing cannot
    // alter it.
    const Ref<Object> arrival = Slot(Slot(areas, area).location, loc).travelTrans;
    MenuState(false);
    if (!CatchTraveller())
        return;

    // The current place changes only after a traveller is caught, so a refused travel leaves it
    // alone. It changes before the save update, which can then see the destination.
    curArea = area;
    curLocation = loc;
    Forward(Ruvo_Save::instance, &Ruvo_Save::RuvoData_Update);
    Start("TravelBuff", Travel(arrival, true));
}

void vEasyTravel::TravelTo_NoMenu(int loc)
{
    // This form stays within the current area. It leaves curLocation unchanged and does not ask
    // for a save update.
    const Ref<Object> arrival = Slot(Slot(areas, curArea).location, loc).travelTrans;
    if (!IsBusy() && CatchTraveller())
        Start("TravelBuff_NoMenu", Travel(arrival, false));
}

bool vEasyTravel::IsTravelling() const
{
    // The two forms run under different names, so both are checked to keep them from overlapping.
    return HasRoutine("TravelBuff") || HasRoutine("TravelBuff_NoMenu");
}

bool vEasyTravel::IsBusy() const
{
    if (IsTravelling())
        Log::Warning("{}: a travel is under way, so another is ignored", Label());
    return IsTravelling();
}

bool vEasyTravel::CatchTraveller()
{
    if (gameCont)
        Player_Catch();
    // A missing controller is reported before a missing player, since the player is only looked
    // for once there is a controller.
    if (!gameCont || !curPlayer)
        Log::Warning("{}: there is no {}, so the travel is ignored", Label(), gameCont ? "player" : "game controller");
    return gameCont && curPlayer;
}

void vEasyTravel::Player_Catch()
{
    // A failed search keeps the player already held.
    if (const Ref<Object> player = CurrentPlayer(gameCont))
        curPlayer = player;
}

Routine vEasyTravel::Travel(Ref<Object> arrival, bool isFromWindow)
{
    // Events extends InitEvents, so one reference serves both sets of callbacks. It refers to the
    // component's own field and remains usable across the waits.
    const InitEvents& stages = isFromWindow ? events : initEvents;
    const Ref<vPlayerLight> light = vPlayerLight::instance;

    stages.initTravel.Fire();
    gameCont->spawnPoint = arrival;
    if (isFromWindow && UsesKeyboard())
        ShowCursor(false);
    // The light stays locked until the very end of the routine, which holds back the fade that
    // DipLight requests.
    if (isFromWindow && light)
        light->locked = true;

    co_await PlayTravelEffect();
    if (useTravelSound)
        Audio_Play(travelSound);
    // With an effect wait of 0.5 s, hideWait 1 and travelWait 2, all enabled, the player
    // disappears at 1.5 s and is moved at 3.5 s.
    if (delayHide)
        co_await Seconds(hideWait);

    curPlayer->SetActive(false);
    stages.preTravel.Fire();
    if (isFromWindow && light && light->playLight)
        DipLight(*light);
    if (delayTravel)
        co_await Seconds(travelWait);

    // The spawn point is read back from the controller, so a preTravel listener that changes it
    // also changes where the player lands.
    PutAt(curPlayer, gameCont->spawnPoint);
    stages.midTravel.Fire();
    co_await Arrive(isFromWindow);
    // Arrive still uses curPlayer, so it is cleared only now. Listeners of onTravelDone and the
    // late event therefore find it empty.
    Player_Clear();
    stages.onTravelDone.Fire();

    if (stages.useLateTravel) {
        co_await Seconds(stages.lateTravelDelay);
        stages.lateTravelEvent.Fire();
    }
    if (light)
        light->locked = false;
}

Routine vEasyTravel::Arrive(bool isFromWindow)
{
    // Without rebirth the player is shown here, and the effect plays a second time at the
    // destination. With it, bringing the player back is left to the rebirth component.
    if (!useRebirth) {
        curPlayer->SetActive(true);
        co_await PlayTravelEffect();
        co_return;
    }
    if (!rebirth->curPlayer)
        rebirth->Player_Catch();
    // A search of the scene cannot find the player while it is hidden.
    if (!rebirth->curPlayer)
        rebirth->curPlayer = curPlayer;
    if (isFromWindow)
        rebirth->Player_Birth();
    else
        rebirth->Player_Birth_InitEvents();
}

Routine vEasyTravel::PlayTravelEffect()
{
    if (!useTravelPart)
        co_return;
    if (partDelay)
        co_await Seconds(partWait);
    // The position is taken after the wait, so the effect appears where the player is by then. The
    // routine ends as soon as the effect starts and does not wait for it to finish.
    partHold->SetPosition(curPlayer->Position());
    travelPart->Play();
}

}  // namespace Quorvath
