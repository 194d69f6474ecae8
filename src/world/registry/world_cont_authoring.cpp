/*
 * Builds the registry's tree in two stages: Grab_Areas copies the areas and locations of fast
 * travel, then the other operations find the scene's objects and file each under the place it
 * names. The first stage has to come before the second, because an object whose place is not in
 * the tree is passed over. One template, Grab, does the work for all five kinds, and the overloads
 * of Caught, Number and EntryOf supply what differs between them.
 */
#include "world/objects/chest_cont.h"
#include "world/objects/easy_door.h"
#include "world/objects/walls.h"
#include "world/registry/world_cont.h"
#include "world/rest/rest_area.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {

void vWorldCont::Grab_Areas()
{
    if (!easyTravel)
        return;
    if (easyTravel->areas.empty()) {
        Log::Info("No Areas!");
        return;
    }
    // Replaces the whole tree, entries included, so the objects must be collected again
    // afterwards. The early returns above leave the old tree in place.
    areas.assign(easyTravel->areas.size(), {});
    for (auto [area, source] : Paired(areas, easyTravel->areas)) {
        // An area without locations gets no name but still takes up its position, which keeps the
        // area numbers equal to those of fast travel.
        if (!source.location.empty())
            area.name = source.name;
        for (const vEasyTravel::Location& location : source.location)
            area.location.push_back({.name = location.name});
    }
    Log::Info("Areas & Locations Caught!");
}

namespace {

using Registry = vWorldCont;

// How each kind of object is collected, numbered and entered into the tree.

Registry::Grabs_Chests Caught(vChestCont& chest)
{
    return {chest._name, chest};
}

Registry::Grabs_Doors Caught(vEasyDoor& door)
{
    return {door._name, door};
}

Registry::Grabs_FakeWalls Caught(vFakeWall& wall)
{
    return {wall._name, wall.Owner(), wall, wall.startState};
}

Registry::Grabs_FogWalls Caught(vFogWall& wall)
{
    return {wall._name, wall.holders, wall.genAct, wall.startState};
}

Registry::Grabs_RestAreas Caught(vRestArea& rest)
{
    return {rest._name, rest};
}

// Serves the kinds that have no overload of their own; for fog walls the more exact match below is
// chosen.
void Number(WorldObject& thing, int slot)
{
    thing.slot = slot;
}

/// The fog's own pieces may carry the component too, and answer for the same entry.
void Number(vFogWall& wall, int slot)
{
    wall.slot = slot;
    for (const Ref<Object>& holder : wall.holders) {
        if (const auto piece = holder ? holder->Get<vFogWall>() : nullptr)
            piece->slot = slot;
    }
}

Registry::Chests EntryOf(const Registry::Grabs_Chests& grabbed)
{
    return {{grabbed.name}, grabbed.chest};
}

Registry::Doors EntryOf(const Registry::Grabs_Doors& grabbed)
{
    return {{grabbed.name}, grabbed.easyDoor};
}

// Walls pass true as the second value of the saved record, while chests, doors and rest areas give
// only the name and leave the rest at its defaults.
Registry::FakeWalls EntryOf(const Registry::Grabs_FakeWalls& grabbed)
{
    return {{grabbed.name, true}, grabbed.holder, grabbed.startState, grabbed.fakeWall};
}

Registry::FogWalls EntryOf(const Registry::Grabs_FogWalls& grabbed)
{
    return {{grabbed.name, true}, grabbed.holders, grabbed.startState, grabbed.genAct};
}

Registry::RestAreas EntryOf(const Registry::Grabs_RestAreas& grabbed)
{
    return {{grabbed.name}, grabbed.restArea};
}

}  // namespace

template <class Thing, class Grabbed, class Entry>
void vWorldCont::Grab(std::string_view title, std::vector<Grabbed> Grabs_Locations::*grabs,
                      std::vector<Entry> Location::*list)
{
    // Gives the collection the same shape as the tree, so that the two can be walked in pairs
    // further down.
    grabsAreas.clear();
    for (const Areas& area : areas)
        grabsAreas.push_back({.grabsLocs = std::vector<Grabs_Locations>(area.location.size())});

    for (const Ref<Thing>& thing : FindAll<Thing>()) {
        // Skips objects whose area or location number is outside the tree; they keep the slot they
        // had.
        if (!HasSlot(grabsAreas, thing->area) || !HasSlot(Slot(grabsAreas, thing->area).grabsLocs, thing->location))
            continue;
        std::vector<Grabbed>& caught = Slot(Slot(grabsAreas, thing->area).grabsLocs, thing->location).*grabs;
        if (Grabbed grabbed = Caught(*thing); !Contains(caught, grabbed)) {
            caught.push_back(std::move(grabbed));
            // Comes after the push, so the count is already the new entry's position from 1: the
            // third chest of a location gets slot 3. An object equal to one already caught is
            // neither added nor numbered again.
            Number(*thing, Count(caught));
        }
    }

    bool caughtAny = false;
    for (auto [area, grabbed] : Paired(areas, grabsAreas)) {
        for (auto [location, caught] : Paired(area.location, grabbed.grabsLocs)) {
            // A location for which nothing was caught keeps its earlier list. Where something was
            // caught, the list is rebuilt from nothing, and references or flags held in the old
            // entries are gone.
            if ((caught.*grabs).empty())
                continue;
            location.*list = {};
            for (const Grabbed& entry : caught.*grabs)
                (location.*list).push_back(EntryOf(entry));
            caughtAny = true;
        }
    }
    grabsAreas.clear();
    Log::Info("{} {}Caught!", title, caughtAny ? "" : "NOT ");
}

// In a scene without chests this ends silently, whereas the other kinds run through and log, for
// example, "Doors NOT Caught!".
void vWorldCont::Grab_Chests()
{
    if (Find<vChestCont>())
        Grab<vChestCont>("Chests", &Grabs_Locations::grabsChests, &Location::chests);
}

void vWorldCont::Grab_Doors()
{
    Grab<vEasyDoor>("Doors", &Grabs_Locations::grabsDoors, &Location::doors);
}

void vWorldCont::Grab_FakeWalls()
{
    Grab<vFakeWall>("Fake Walls", &Grabs_Locations::grabsFakeWalls, &Location::fakeWalls);
}

void vWorldCont::Grab_FogWalls()
{
    Grab<vFogWall>("Fog Walls", &Grabs_Locations::grabsFogWalls, &Location::fogWalls);
}

void vWorldCont::Grab_RestAreas()
{
    Grab<vRestArea>("Rest Areas", &Grabs_Locations::grabsRestAreas, &Location::restAreas);
}

// Each call fills a list of its own and empties grabsAreas when done, so none relies on the one
// before. Grab_Areas is not among them and has to have been run already.
void vWorldCont::Grab_Everything()
{
    Grab_Chests();
    Grab_Doors();
    Grab_FakeWalls();
    Grab_FogWalls();
    Grab_RestAreas();
}

}  // namespace Quorvath
