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
    areas.assign(easyTravel->areas.size(), {});
    for (auto [area, source] : Paired(areas, easyTravel->areas)) {
        if (!source.location.empty())
            area.name = source.name;
        for (const vEasyTravel::Location& location : source.location)
            area.location.push_back({.name = location.name});
    }
    Log::Info("Areas & Locations Caught!");
}

template <class Thing, class Entry, class MakeEntry>
void vWorldCont::Grab(std::string_view title, std::vector<Entry> Location::*list, MakeEntry makeEntry)
{
    grabsAreas.clear();
    for (const Areas& area : areas)
        grabsAreas.push_back({.grabsLocs = std::vector<Location>(area.location.size())});

    bool caughtAny = false;
    for (const Ref<Thing>& thing : FindAll<Thing>()) {
        if (!HasSlot(grabsAreas, thing->area) || !HasSlot(Slot(grabsAreas, thing->area).grabsLocs, thing->location))
            continue;
        std::vector<Entry>& caught = Slot(Slot(grabsAreas, thing->area).grabsLocs, thing->location).*list;
        thing->slot = Count(caught) + 1;
        caught.push_back(makeEntry(*thing));
        caughtAny = true;
    }

    for (auto [area, grabbed] : Paired(areas, grabsAreas)) {
        for (auto [location, caught] : Paired(area.location, grabbed.grabsLocs)) {
            if (!(caught.*list).empty())
                location.*list = std::move(caught.*list);
        }
    }
    grabsAreas.clear();
    Log::Info("{} {}Caught!", title, caughtAny ? "" : "NOT ");
}

void vWorldCont::Grab_Chests()
{
    if (Find<vChestCont>())
        Grab<vChestCont>("Chests", &Location::chests, [](vChestCont& chest) { return Chests{{chest._name}, chest}; });
}

void vWorldCont::Grab_Doors()
{
    Grab<vEasyDoor>("Doors", &Location::doors, [](vEasyDoor& door) { return Doors{{door._name}, door}; });
}

void vWorldCont::Grab_FakeWalls()
{
    Grab<vFakeWall>("Fake Walls", &Location::fakeWalls, [](vFakeWall& wall) {
        return FakeWalls{{wall._name, true}, wall.Owner(), wall.startState, wall};
    });
}

void vWorldCont::Grab_FogWalls()
{
    Grab<vFogWall>("Fog Walls", &Location::fogWalls, [](vFogWall& wall) {
        for (const Ref<Object>& holder : wall.holders) {
            if (const auto piece = holder ? holder->Get<vFogWall>() : nullptr)
                piece->slot = wall.slot;
        }
        return FogWalls{{wall._name, true}, wall.holders, wall.startState, wall.genAct};
    });
}

void vWorldCont::Grab_RestAreas()
{
    Grab<vRestArea>("Rest Areas", &Location::restAreas, [](vRestArea& rest) { return RestAreas{{rest._name}, rest}; });
}

void vWorldCont::Grab_Everything()
{
    Grab_Chests();
    Grab_Doors();
    Grab_FakeWalls();
    Grab_FogWalls();
    Grab_RestAreas();
}

}  // namespace Quorvath
