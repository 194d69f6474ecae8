/*
 * Stores the state of chests, doors, walls and rest areas, and passes it on to the scene's
 * objects. Nearly every operation follows one path: EntryAt resolves the area, location and kind
 * cursors to an entry, then the flag is written, the object is switched, or both. The cursors are
 * shared state, so they must be set before an operation is called. The Init operations reuse or
 * mirror the ones for play, and also put the object into the stored state.
 */
#include "world/registry/world_cont.h"

#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/cues.h"
#include "world/area_tabs.h"
#include "world/objects/chest_cont.h"
#include "world/objects/easy_door.h"
#include "world/objects/walls.h"
#include "world/rest/rest_area.h"
#include "world/steps.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

REFLECT_ENUM(vWorldCont::StartState, Disabled, Enabled);
// The flags that the operations write, such as isOpen and isActive, are not in these lists: they
// come with the saved record named by BASE. FIELDS adds the scene references and start states.
REFLECT(vWorldCont::Chests, BASE(Ruvo_WorldData::Chests), FIELDS(chestCont));
REFLECT(vWorldCont::Doors, BASE(Ruvo_WorldData::Doors), FIELDS(easyDoor));
REFLECT(vWorldCont::FakeWalls, BASE(Ruvo_WorldData::FakeWalls), FIELDS(holder, startState, fakeWall));
REFLECT(vWorldCont::FogWalls, BASE(Ruvo_WorldData::FogWalls), FIELDS(holders, startState, genAct));
REFLECT(vWorldCont::RestAreas, BASE(Ruvo_WorldData::RestAreas), FIELDS(restArea));
REFLECT(vWorldCont::Location, FIELDS(name, chests, doors, fakeWalls, fogWalls, restAreas));
REFLECT(vWorldCont::Areas, FIELDS(name, location));
REFLECT(vWorldCont::Grabs_Chests, FIELDS(name, chest));
REFLECT(vWorldCont::Grabs_Doors, FIELDS(name, easyDoor));
REFLECT(vWorldCont::Grabs_FakeWalls, FIELDS(name, holder, fakeWall, startState));
REFLECT(vWorldCont::Grabs_FogWalls, FIELDS(name, holders, genAct, startState));
REFLECT(vWorldCont::Grabs_RestAreas, FIELDS(name, restArea));
REFLECT(vWorldCont::Grabs_Locations, FIELDS(grabsChests, grabsDoors, grabsFakeWalls, grabsFogWalls, grabsRestAreas));
REFLECT(vWorldCont::Grabs_Areas, FIELDS(blank, grabsLocs));
REFLECT(vWorldCont,
        FIELDS(easyTravel, areas, curAreaSlot, curLocSlot, curChestSlot, curDoorsSlot, curFakeWallSlot, curFogWallSlot,
               curRestAreaSlot, grabsAreas),
        OPERATIONS(AreaSlots_Catch, AreaSlot_Set, LocationSlot_Set, ChestsSlot_Set, DoorsSlot_Set, FakeWallSlot_Set,
                   FogWallSlot_Set, RestAreaSlot_Set, AreaSlot_Clear, LocationSlot_Clear, ChestsSlot_Clear,
                   DoorsSlot_Clear, FakeWallSlot_Clear, FogWallSlot_Clear, RestAreaSlot_Clear, Chest_Opened,
                   Chest_ItemCollected, Door_Opened, FakeWallHolder_Set, FakeWallState_Set, FogWallHolder_Set,
                   FogWallState_Set, RestArea_Activate, FogWallsReset, ChestsOpen_Init, ChestItem_Init, DoorsOpen_Init,
                   FakeWall_Init, FogWall_Init, RestArea_Init, Grab_Areas, Clear_Areas, Grab_Chests, Grab_Doors,
                   Grab_FakeWalls, Grab_FogWalls, Grab_RestAreas, Grab_Everything));

// Taking the list as a pointer to member lets one lookup serve all five kinds. Cursors 2 and 1
// with slot 3 give the third entry in the first location of the second area. The result is null
// when the place or the slot does not exist, which includes a cleared cursor, as 0 names nothing.
// The pointer aims into the vector, so it must not be kept across a change to that list.
template <class Entry>
Entry* vWorldCont::EntryAt(std::vector<Entry> Location::*list, int slot)
{
    Location* const location = AreaTabs::Find(areas, curAreaSlot, curLocSlot);
    return location && HasSlot(location->*list, slot) ? &Slot(location->*list, slot) : nullptr;
}

// Without fast travel the cursors keep their values, so they can still be set by hand.
void vWorldCont::AreaSlots_Catch()
{
    if (!easyTravel)
        return;
    curAreaSlot = easyTravel->curArea;
    curLocSlot = easyTravel->curLocation;
}

void vWorldCont::Chest_Opened(bool state)
{
    if (Chests* chest = EntryAt(&Location::chests, curChestSlot))
        chest->isOpen = state;
}

void vWorldCont::Chest_ItemCollected(bool state)
{
    if (Chests* chest = EntryAt(&Location::chests, curChestSlot))
        chest->itemCollected = state;
}

void vWorldCont::Door_Opened(bool state)
{
    if (Doors* door = EntryAt(&Location::doors, curDoorsSlot))
        door->isOpen = state;
}

void vWorldCont::FakeWallHolder_Set(bool state)
{
    if (const FakeWalls* wall = EntryAt(&Location::fakeWalls, curFakeWallSlot))
        ShowIfSet(wall->holder, state);
}

// Switches the component along with the flag, and leaves the visibility of the holder to
// FakeWallHolder_Set.
void vWorldCont::FakeWallState_Set(bool state)
{
    if (FakeWalls* wall = EntryAt(&Location::fakeWalls, curFakeWallSlot)) {
        wall->isActive = state;
        Forward(wall->fakeWall, &Component::SetEnabled, state);
    }
}

// Unlike its fake wall counterpart this stores the flag as well, so a wall hidden here is passed
// over by FogWallsReset.
void vWorldCont::FogWallHolder_Set(bool state)
{
    if (FogWalls* wall = EntryAt(&Location::fogWalls, curFogWallSlot)) {
        wall->isActive = state;
        ShowAll(wall->holders, state);
    }
}

void vWorldCont::FogWallState_Set(bool state)
{
    if (const FogWalls* wall = EntryAt(&Location::fogWalls, curFogWallSlot))
        ShowIfSet(wall->genAct, state);
}

void vWorldCont::RestArea_Activate(bool state)
{
    if (RestAreas* rest = EntryAt(&Location::restAreas, curRestAreaSlot))
        rest->isActivated = state;
}

// Goes through the whole tree whatever the area and location cursors say, but does move
// curFogWallSlot: after a single location whose flags are true, false, true it stands at 3. Set
// that cursor again before the next fog wall operation.
void vWorldCont::FogWallsReset()
{
    for (const Areas& area : areas) {
        for (const Location& location : area.location) {
            for (int slot = 1; slot <= Count(location.fogWalls); ++slot) {
                if (const FogWalls& wall = Slot(location.fogWalls, slot); wall.isActive) {
                    curFogWallSlot = slot;
                    ShowIfSet(wall.genAct, true);
                }
            }
        }
    }
}

void vWorldCont::ChestsOpen_Init(bool state)
{
    if (Chests* chest = EntryAt(&Location::chests, curChestSlot)) {
        chest->isOpen = state;
        Forward(chest->chestCont, &vChestCont::Chest_State, state);
    }
}

void vWorldCont::ChestItem_Init(bool state)
{
    if (Chests* chest = EntryAt(&Location::chests, curChestSlot)) {
        chest->itemCollected = state;
        // Reads the isOpen that ChestsOpen_Init has stored, hence the order of the two. For an
        // open chest, a collected item gives true != true, so false, and an item still inside
        // gives true. For a closed chest with nothing collected it is false.
        Forward(chest->chestCont, &vChestCont::Item_State, chest->isOpen != state);
        Forward(chest->chestCont, &vChestCont::ItemCol_State, state);
    }
}

// The door itself is told only when it is to be open. False just stores the flag and leaves the
// door as the scene set it.
void vWorldCont::DoorsOpen_Init(bool state)
{
    Door_Opened(state);
    if (const Doors* door = EntryAt(&Location::doors, curDoorsSlot); door && state)
        Forward(door->easyDoor, &vEasyDoor::Door_OpenQuick);
}

void vWorldCont::FakeWall_Init(bool state)
{
    if (FakeWalls* wall = EntryAt(&Location::fakeWalls, curFakeWallSlot)) {
        wall->isActive = state;
        ShowIfSet(wall->holder, state);
        // A wall that still stands shows its holder, but its component is enabled only if it also
        // began that way: state true with startState Disabled gives a visible wall with the
        // component off.
        Forward(wall->fakeWall, &Component::SetEnabled, state && wall->startState == StartState::Enabled);
    }
}

// The flag and the pieces go through FogWallHolder_Set. The trigger is set from startState only
// for a wall that stands; with false it is not touched.
void vWorldCont::FogWall_Init(bool state)
{
    FogWallHolder_Set(state);
    if (const FogWalls* wall = EntryAt(&Location::fogWalls, curFogWallSlot); wall && state)
        ShowIfSet(wall->genAct, wall->startState == StartState::Enabled);
}

// As with doors, only true reaches the object; false is stored and nothing more.
void vWorldCont::RestArea_Init(bool state)
{
    RestArea_Activate(state);
    if (const RestAreas* rest = EntryAt(&Location::restAreas, curRestAreaSlot); rest && state)
        Forward(rest->restArea, &vRestArea::RestArea_QuickActivate);
}

}  // namespace Quorvath
