// The registry's flags, to and from their record, and the place where the player starts.

#include "save/connector.h"
#include "save/manager/ruvo_save.h"
#include "save/player/player_light.h"
#include "world/area_tabs.h"
#include "world/registry/world_cont.h"
#include "world/rest/rest_area.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

using SavedLocation = Ruvo_WorldData::Location;

// An entry without a rest area object counts as needing no activation, so it is neither restored
// nor a reason to move the player back.
bool MustBeActivated(const vWorldCont::RestAreas& entry)
{
    return entry.restArea && entry.restArea->actFirst;
}

/// Moves a cursor over the positions that both lists have.
template <class Saved, class Live, class Restore>
void RestoreEach(const Saved& saved, const Live& live, int& cursor, Restore restore)
{
    // The cursor is set before the callback because the registry's Init calls receive only a flag,
    // not a position. With three saved entries and five live ones, slots 1 to 3 are visited and
    // the last two live entries keep their state. If either list is empty, the cursor is not
    // touched.
    for (int slot = 1; HasSlot(saved, slot) && HasSlot(live, slot); ++slot) {
        cursor = slot;
        restore(Slot(saved, slot), Slot(live, slot));
    }
}

// Relies on WorldCont_Update having set the area and location cursors already; this adds the third
// one, for the kind of object being restored.
void RestoreLocation(vWorldCont& registry, const SavedLocation& saved, const vWorldCont::Location& live)
{
    RestoreEach(saved.chests, live.chests, registry.curChestSlot, [&](auto& chest, auto&) {
        registry.ChestsOpen_Init(chest.isOpen);
        registry.ChestItem_Init(chest.itemCollected);
    });
    RestoreEach(saved.doors, live.doors, registry.curDoorsSlot,
                [&](auto& door, auto&) { registry.DoorsOpen_Init(door.isOpen); });
    RestoreEach(saved.fakeWalls, live.fakeWalls, registry.curFakeWallSlot,
                [&](auto& wall, auto&) { registry.FakeWall_Init(wall.isActive); });
    RestoreEach(saved.fogWalls, live.fogWalls, registry.curFogWallSlot,
                [&](auto& wall, auto&) { registry.FogWall_Init(wall.isActive); });
    RestoreEach(saved.restAreas, live.restAreas, registry.curRestAreaSlot, [&](auto& rest, auto& entry) {
        // The cursor still passes over a rest area that needs no activation, so the slots after it
        // keep their numbers.
        if (MustBeActivated(entry))
            registry.RestArea_Init(rest.isActivated);
    });
}

// Assigning the live entry overwrites the whole record, name included. The saved name is therefore
// moved out first and put back afterwards, which leaves the flags as the only lasting change.
template <class Saved, class Live>
void GatherFlags(const std::vector<Live>& live, std::vector<Saved>& saved)
{
    for (auto [entry, record] : Paired(live, saved)) {
        std::string name = std::move(record.name);
        record = entry;
        record.name = std::move(name);
    }
}

// The range constructor makes one record from each live entry, so every record type used here must
// be constructible from its live counterpart.
template <class Saved, class Live>
std::vector<Saved> RecordsOf(const std::vector<Live>& live)
{
    return {live.begin(), live.end()};
}

}  // namespace

void Ruvo_Save::WorldCont_Update()
{
    if (!worldCont)
        return;
    vWorldCont& registry = *worldCont;
    // The nesting matters: the area cursor is set before any location is visited, and the location
    // cursor before any chest or door, so each Init call finds all its cursors in place.
    RestoreEach(ruvoData.ruvoWorldData.areas, registry.areas, registry.curAreaSlot, [&](auto& savedArea, auto& area) {
        RestoreEach(savedArea.location, area.location, registry.curLocSlot,
                    [&](auto& saved, auto& live) { RestoreLocation(registry, saved, live); });
    });
}

// Discards the saved areas and copies the registry as it stands now, names included. Without a
// registry the old records survive.
void Ruvo_Save::WorldCont_DataCatch()
{
    if (!worldCont)
        return;
    ruvoData.ruvoWorldData.areas.clear();
    for (const vWorldCont::Areas& area : worldCont->areas) {
        // The reference holds only until the list of areas grows again, which happens no earlier
        // than the next pass.
        Ruvo_WorldData::Areas& saved = ruvoData.ruvoWorldData.areas.emplace_back();
        saved.name = area.name;
        for (const vWorldCont::Location& live : area.location) {
            saved.location.push_back({
                live.name,
                RecordsOf<Ruvo_WorldData::Chests>(live.chests),
                RecordsOf<Ruvo_WorldData::Doors>(live.doors),
                RecordsOf<Ruvo_WorldData::FakeWalls>(live.fakeWalls),
                RecordsOf<Ruvo_WorldData::FogWalls>(live.fogWalls),
                RecordsOf<Ruvo_WorldData::RestAreas>(live.restAreas),
            });
        }
    }
}

// Updates flags within the records that exist; areas, locations and names stay as
// WorldCont_DataCatch or a load left them.
void Ruvo_Save::GatherWorld()
{
    if (!worldCont)
        return;
    for (auto [savedArea, area] : Paired(ruvoData.ruvoWorldData.areas, worldCont->areas)) {
        for (auto [saved, live] : Paired(savedArea.location, area.location)) {
            GatherFlags(live.chests, saved.chests);
            GatherFlags(live.doors, saved.doors);
            GatherFlags(live.fakeWalls, saved.fakeWalls);
            GatherFlags(live.fogWalls, saved.fogWalls);
            GatherFlags(live.restAreas, saved.restAreas);
        }
    }
}

// Without a travel service the place recorded last is kept.
void Ruvo_Save::GatherPlace()
{
    if (!easyTravel)
        return;
    ruvoData.ruvoPlayerData.curArea = easyTravel->curArea;
    ruvoData.ruvoPlayerData.curLocation = easyTravel->curLocation;
}

// Automatic travel takes precedence and may step back to an earlier place; otherwise the saved
// place is only handed over and no travel is started here.
void Ruvo_Save::PlacePlayer()
{
    if (autoTravel)
        StartTravel();
    else if (easyTravel)
        HandOverPlace();
}

void Ruvo_Save::HoldLightForTravel()
{
    // A travel lets go of the registered light only, so another would stay held for good.
    const bool isReleased = playLight && playLight == vPlayerLight::instance;
    // Applies only while a started travel is still pending, so StartTravel has to come first.
    // EasyTravel_Reset unlocks the light itself if no travel is running by then.
    if (HasRoutine("EasyTravel_Reset") && isReleased && (playLight->saveColor || playLight->saveIntensity))
        playLight->locked = true;
}

// Needs easyTravel to be set, which both callers check. The result tells StartTravel whether to go
// on; PlacePlayer has no use for it.
bool Ruvo_Save::HandOverPlace()
{
    const Ruvo_PlayerData& saved = ruvoData.ruvoPlayerData;
    easyTravel->Area_Set(saved.curArea);
    easyTravel->Location_Set(saved.curLocation);

    const bool exists = easyTravel->HasPlace(saved.curArea, saved.curLocation);
    if (!exists)
        Log::Warning("The saved area {} and location {} name no place; the player stays", saved.curArea,
                     saved.curLocation);
    return exists;
}

Routine Ruvo_Save::StartTravel_Buff(float buff)
{
    co_await Seconds(buff);
    StartTravel();
}

void Ruvo_Save::StartTravel()
{
    if (!easyTravel)
        return;
    Ruvo_PlayerData& saved = ruvoData.ruvoPlayerData;
    // Zero means that no step back was asked for, so the results of an earlier start must not
    // linger.
    tempAreaInt = tempLocInt = 0;
    // The first location of the first area has nothing before it. Leaving it out keeps the search
    // from reaching for an area 0.
    if (saved.curArea > 1 || saved.curLocation > 1)
        StepBackFromUnlitRestAreas(saved.curArea, saved.curLocation);
    // Area and location are replaced separately: a step back within the same area sets only the
    // location. The change goes into the record itself, so the next save holds the new place.
    if (tempAreaInt > 0)
        saved.curArea = tempAreaInt;
    if (tempLocInt > 0)
        saved.curLocation = tempLocInt;
    if (!HandOverPlace())
        return;

    // While an earlier start is under way, the switches have been put aside already.
    if (!HasRoutine("EasyTravel_Reset"))
        travelBools = SwapTravelSwitches({});
    Restart("EasyTravel_Reset", EasyTravel_Reset(saved.curLocation));
}

// Looks for a rest area that must be activated first but was not, and notes an earlier place in
// tempAreaInt and tempLocInt. For example, in area 2, location 3 with its first rest area unlit, a
// lit first rest area in location 2 gives location 2 and leaves tempAreaInt at 0, so the area
// stays 2.
void Ruvo_Save::StepBackFromUnlitRestAreas(int area, int location)
{
    const auto& savedAreas = ruvoData.ruvoWorldData.areas;
    const SavedLocation* saved = AreaTabs::Find(savedAreas, area, location);
    const vWorldCont::Location* live = worldCont ? AreaTabs::Find(worldCont->areas, area, location) : nullptr;
    // Both sides are needed: the record tells whether a rest area is lit, the registry whether it
    // has to be. Without a registry the player is never moved back.
    if (!saved || !live)
        return;

    for (int rest = 0; HasIndex(saved->restAreas, rest) && HasIndex(live->restAreas, rest); ++rest) {
        if (saved->restAreas[rest].isActivated || !MustBeActivated(live->restAreas[rest]))
            continue;
        Debug(fmt::format("Area {} | Location {} Rest Area = {} not activated", area, location, rest));

        if (const SavedLocation* before = AreaTabs::Find(savedAreas, area, location - 1)) {
            tempLocInt = location - 1;
            Debug(fmt::format("New Location = {}", tempLocInt));
            // In the first area the location before is accepted whatever its rest area says,
            // because there is no earlier area. Elsewhere the rest area at the same index must be
            // lit, and a missing one counts as unlit.
            if (area == 1 || (HasIndex(before->restAreas, rest) && before->restAreas[rest].isActivated))
                continue;
            Debug(fmt::format("Area {} | Location {} Rest Area = {} not activated", area, location - 1, rest));
        }
        tempAreaInt = area - 1;
        // An area with four locations gives 3; the lower bound keeps an area with a single
        // location at 1.
        tempLocInt = std::max(Count(Slot(savedAreas, tempAreaInt).location) - 1, 1);
        Debug(fmt::format("New Area = {}", tempAreaInt));
        Debug(fmt::format("New Location = {}", tempLocInt));
    }
}

Routine Ruvo_Save::EasyTravel_Reset(int location)
{
    constexpr float SwitchesBackWait = 0.2f;

    co_await Seconds(travelWait);
    // The area is read again after the wait, so the location is checked against the area that is
    // current now, not the one at the start.
    if (easyTravel && easyTravel->HasPlace(easyTravel->curArea, location))
        easyTravel->TravelTo_NoMenu(location);
    // A travel frees the light when it ends, but this one may not have begun.
    if (!easyTravel || !easyTravel->IsTravelling())
        Forward(playLight, &vPlayerLight::Lock_State, false);

    // The default switches stay in force for this moment after the travel was requested, then the
    // scene's own return.
    co_await Seconds(SwitchesBackWait);
    // The service may have gone during the wait, and the swap would dereference it.
    if (easyTravel)
        SwapTravelSwitches(travelBools);
}

// Exchanges all four switches and returns the previous ones, so one function serves both putting
// aside and restoring. The caller must have checked easyTravel.
Ruvo_Save::TravelBools Ruvo_Save::SwapTravelSwitches(TravelBools switches)
{
    std::swap(switches.useTravelPart, easyTravel->useTravelPart);
    std::swap(switches.useTravelSound, easyTravel->useTravelSound);
    std::swap(switches.delayHide, easyTravel->delayHide);
    std::swap(switches.delayTravel, easyTravel->delayTravel);
    return switches;
}

}  // namespace Quorvath
