#pragma once

#include "platform/scene/component.h"
#include "save/records/ruvo_data.h"

namespace Quorvath {

class vChestCont;
class vEasyDoor;
class vEasyTravel;
class vFakeWall;
class vRestArea;

/// The registry of the world's lasting state: a flag for each chest, door, fake wall, fog wall and rest area, grouped
/// as fast travel groups its places. An operation acts on the entry that the cursors name, counted from 1, and does
/// nothing when they name none.
class vWorldCont : public Component {
public:
    enum class StartState { Disabled, Enabled };

    // An entry is its saved record, and the objects that the record is about.

    struct Chests : Ruvo_WorldData::Chests {
        Ref<vChestCont> chestCont;
    };

    struct Doors : Ruvo_WorldData::Doors {
        Ref<vEasyDoor> easyDoor;
    };

    struct FakeWalls : Ruvo_WorldData::FakeWalls {
        Ref<Object> holder;
        StartState startState = StartState::Disabled;
        Ref<vFakeWall> fakeWall;
    };

    struct FogWalls : Ruvo_WorldData::FogWalls {
        std::vector<Ref<Object>> holders;
        StartState startState = StartState::Disabled;
        Ref<Object> genAct;
    };

    struct RestAreas : Ruvo_WorldData::RestAreas {
        Ref<vRestArea> restArea;
    };

    struct Location {
        std::string name;
        std::vector<Chests> chests;
        std::vector<Doors> doors;
        std::vector<FakeWalls> fakeWalls;
        std::vector<FogWalls> fogWalls;
        std::vector<RestAreas> restAreas;
    };

    struct Areas {
        std::string name;
        std::vector<Location> location;
    };

    // What the authoring operations collect, before it becomes the tree. An object is collected once.

    struct Grabs_Chests {
        std::string name;
        Ref<vChestCont> chest;
        bool operator==(const Grabs_Chests&) const = default;
    };

    struct Grabs_Doors {
        std::string name;
        Ref<vEasyDoor> easyDoor;
        bool operator==(const Grabs_Doors&) const = default;
    };

    struct Grabs_FakeWalls {
        std::string name;
        Ref<Object> holder;
        Ref<vFakeWall> fakeWall;
        StartState startState = StartState::Disabled;
        bool operator==(const Grabs_FakeWalls&) const = default;
    };

    struct Grabs_FogWalls {
        std::string name;
        std::vector<Ref<Object>> holders;
        Ref<Object> genAct;
        StartState startState = StartState::Disabled;
        bool operator==(const Grabs_FogWalls&) const = default;
    };

    struct Grabs_RestAreas {
        std::string name;
        Ref<vRestArea> restArea;
        bool operator==(const Grabs_RestAreas&) const = default;
    };

    struct Grabs_Locations {
        std::vector<Grabs_Chests> grabsChests;
        std::vector<Grabs_Doors> grabsDoors;
        std::vector<Grabs_FakeWalls> grabsFakeWalls;
        std::vector<Grabs_FogWalls> grabsFogWalls;
        std::vector<Grabs_RestAreas> grabsRestAreas;
    };

    struct Grabs_Areas {
        bool blank = false;
        std::vector<Grabs_Locations> grabsLocs;
    };

    static inline Ref<vWorldCont> instance;

    Ref<vEasyTravel> easyTravel;
    std::vector<Areas> areas;
    int curAreaSlot = 0;
    int curLocSlot = 0;
    int curChestSlot = 0;
    int curDoorsSlot = 0;
    int curFakeWallSlot = 0;
    int curFogWallSlot = 0;
    int curRestAreaSlot = 0;
    /// What an authoring operation has collected so far; empty outside them.
    std::vector<Grabs_Areas> grabsAreas;

    void OnCreate() override { instance = this; }

    // Cursors.

    /// Takes fast travel's current place.
    void AreaSlots_Catch();
    void AreaSlot_Set(int slot) { curAreaSlot = slot; }
    void LocationSlot_Set(int slot) { curLocSlot = slot; }
    void ChestsSlot_Set(int slot) { curChestSlot = slot; }
    void DoorsSlot_Set(int slot) { curDoorsSlot = slot; }
    void FakeWallSlot_Set(int slot) { curFakeWallSlot = slot; }
    void FogWallSlot_Set(int slot) { curFogWallSlot = slot; }
    void RestAreaSlot_Set(int slot) { curRestAreaSlot = slot; }
    void AreaSlot_Clear() { curAreaSlot = 0; }
    void LocationSlot_Clear() { curLocSlot = 0; }
    void ChestsSlot_Clear() { curChestSlot = 0; }
    void DoorsSlot_Clear() { curDoorsSlot = 0; }
    void FakeWallSlot_Clear() { curFakeWallSlot = 0; }
    void FogWallSlot_Clear() { curFogWallSlot = 0; }
    void RestAreaSlot_Clear() { curRestAreaSlot = 0; }

    // What the objects report during play.

    void Chest_Opened(bool state);
    void Chest_ItemCollected(bool state);
    void Door_Opened(bool state);
    /// Shows or hides the wall, and leaves its flag.
    void FakeWallHolder_Set(bool state);
    void FakeWallState_Set(bool state);
    void FogWallHolder_Set(bool state);
    /// Shows or hides the wall's trigger, and leaves its flag.
    void FogWallState_Set(bool state);
    void RestArea_Activate(bool state);
    /// Brings back the trigger of every fog wall that still stands.
    void FogWallsReset();

    // Restoring: each stores a flag and puts the object into that state.

    void ChestsOpen_Init(bool state);
    /// Comes after ChestsOpen_Init.
    void ChestItem_Init(bool state);
    void DoorsOpen_Init(bool state);
    void FakeWall_Init(bool state);
    void FogWall_Init(bool state);
    void RestArea_Init(bool state);

    // Authoring: these build the tree from fast travel and from the scene's objects, and number the objects.

    void Grab_Areas();
    void Clear_Areas() { areas.clear(); }
    void Grab_Chests();
    void Grab_Doors();
    void Grab_FakeWalls();
    void Grab_FogWalls();
    void Grab_RestAreas();
    void Grab_Everything();

private:
    template <class Entry>
    Entry* EntryAt(std::vector<Entry> Location::*list, int slot);

    template <class Thing, class Grabbed, class Entry>
    void Grab(std::string_view title, std::vector<Grabbed> Grabs_Locations::*grabs, std::vector<Entry> Location::*list);
};

}  // namespace Quorvath
