/*
 * Covers the two jobs of the world registry: putting the objects of a place back as a save
 * describes them, and collecting and numbering those objects while a world is being authored. The
 * restoring test writes a save file, loads a scene with one object for each case and compares
 * activity, animation states and flags. The authoring test builds the areas from the travel
 * component, sorts the scene's objects into them and reads the resulting slots and log lines.
 * Saved entries and registry entries are matched by their position in the lists.
 */
#include "world/registry/world_cont.h"

#include "platform/animation/animator.h"
#include "platform/content/library.h"
#include "platform/kits/values/shared_values.h"
#include "support/test_scene.h"
#include "world/objects/chest_cont.h"
#include "world/objects/easy_door.h"
#include "world/objects/walls.h"
#include "world/rest/rest_area.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

/// One place with an object of every kind in each state that a save can hold, and a chest that the save lacks.
constexpr std::string_view Place = R"(
- name: Open Taken
  components: {Animator: {controller: !asset moves}, vChestCont: {chestAnimator: ., openString: Open, chestGenAct: Lid, item: Loot}}
  children: [{name: Lid}, {name: Loot}]
- name: Closed
  components: {vChestCont: {chestGenAct: Lid, itemObjs: [Loot]}}
  children: [{name: Lid, active: false}, {name: Loot}]
- name: Open Kept
  components: {vChestCont: {chestGenAct: Lid, item: Loot}}
  children: [{name: Lid}, {name: Loot, active: false}]
- name: Unsaved
  components: {vChestCont: {chestGenAct: Lid}}
  children: [{name: Lid, active: false}]
- {name: Fallen, components: {vFakeWall: {}}}
- {name: Standing, active: false, components: {vFakeWall: {}}}
- {name: Strong, components: {vFakeWall: {}}}
- {name: Cleared, children: [{name: Fog}, {name: Gate}]}
- {name: Thick, children: [{name: Fog, active: false}, {name: Gate, active: false}]}
- {name: Thin, children: [{name: Fog, active: false}, {name: Gate}]}
- name: Open Door
  components:
    Animator: {controller: !asset moves}
    vEasyDoor: {doorAnim: ., quickOpenString: Opened, genAct: Handle, doorOpen: [[!asset count, IntValue.Add, 1]]}
  children: [{name: Handle}]
- {name: Shut Door, components: {vEasyDoor: {genAct: Handle}}, children: [{name: Handle}]}
- name: Lit Fire
  components:
    vRestArea: {actFirst: true, actGenAct: Light, restGenAct: Sit, activatedPart: Flame, activateEvent: [[!asset count, IntValue.Add, 1]]}
  children: [{name: Light}, {name: Sit}, {name: Flame}]
- {name: Plain Fire, components: {vRestArea: {}}}
- name: Registry
  components:
    vWorldCont:
      areas:
        - location:
            - chests: [{chestCont: /Open Taken}, {chestCont: /Closed}, {chestCont: /Open Kept}, {chestCont: /Unsaved}]
              doors: [{easyDoor: /Open Door}, {easyDoor: /Shut Door}]
              fakeWalls:
                - {holder: /Fallen, fakeWall: /Fallen, startState: Enabled}
                - {holder: /Standing, fakeWall: /Standing, startState: Disabled}
                - {holder: /Strong, fakeWall: /Strong, startState: Enabled}
              fogWalls:
                - {holders: [/Cleared/Fog], genAct: /Cleared/Gate, startState: Enabled}
                - {holders: [/Thick/Fog], genAct: /Thick/Gate, startState: Enabled}
                - {holders: [/Thin/Fog], genAct: /Thin/Gate, startState: Disabled}
              restAreas: [{restArea: /Lit Fire}, {restArea: /Plain Fire}]
    Ruvo_Save: {useStartLoad: true, ruvoDataName: main, integDataName: extra}
)";

// The order must follow the registry's lists in the scene above, since nothing here names an
// object. There are three saved chests for four registered ones, so the last chest has no saved
// state.
constexpr std::string_view Saved = R"({"ruvoWorldData": {"areas": [{"location": [{
    "chests": [{"isOpen": true, "itemCollected": true}, {"isOpen": false}, {"isOpen": true, "itemCollected": false}],
    "doors": [{"isOpen": true}, {"isOpen": false}],
    "fakeWalls": [{"isActive": false}, {"isActive": true}, {"isActive": true}],
    "fogWalls": [{"isActive": false}, {"isActive": true}, {"isActive": true}],
    "restAreas": [{"isActivated": true}, {"isActivated": true}]}]}]}})";

TEST(WorldCont, PutsEveryObjectBackAsSaved)
{
    TestScene scene;
    // The clip names have to equal the state names set on the chest and the door, because the test
    // later expects the animators to be in exactly these states.
    scene.Provide("moves", "{type: AnimatorController, clips: [{name: Open}, {name: Opened}]}");
    scene.Provide("count", "{type: IntValue}");
    // The save is read when the scene starts, so the file has to be written before the load.
    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", std::string(Saved)));
    scene.Load(Place);
    scene.RunSeconds(0.1);

    // The lids of the three saved chests and the three pieces of fog start in the opposite state
    // to the one expected, so an object that was not restored fails. The chest without saved state
    // keeps its hidden lid. For fog that is still active, the start state decides about the gate:
    // shown for Enabled, hidden for Disabled. Loot shows only where a chest is open and its item
    // was not taken.
    const struct {
        std::string_view path;
        bool active;
    } shown[] = {
        {"/Open Taken/Lid", false},   {"/Open Taken/Loot", false}, {"/Closed/Lid", true},      {"/Closed/Loot", false},
        {"/Open Kept/Lid", false},    {"/Open Kept/Loot", true},   {"/Unsaved/Lid", false},    {"/Fallen", false},
        {"/Standing", true},          {"/Strong", true},           {"/Cleared/Fog", false},    {"/Cleared/Gate", true},
        {"/Thick/Fog", true},         {"/Thick/Gate", true},       {"/Thin/Fog", true},        {"/Thin/Gate", false},
        {"/Open Door/Handle", false}, {"/Shut Door/Handle", true}, {"/Lit Fire/Light", false}, {"/Lit Fire/Sit", true},
        {"/Lit Fire/Flame", true},
    };
    for (const auto& [path, active] : shown)
        EXPECT_EQ(scene.At(path)->IsActive(), active) << path;

    // The chest plays its opening state, while the door, further down, goes to the state named for
    // a quick opening.
    EXPECT_EQ(scene.At<Animator>("/Open Taken")->StateName(), "Open");
    EXPECT_TRUE(scene.At<vChestCont>("/Open Taken")->auto_.itemCollected);
    // A fallen wall is disabled along with its object. For a standing wall the start state
    // decides: the second is shown again but its component is off, the third is shown and on.
    EXPECT_FALSE(scene.At<vFakeWall>("/Fallen")->IsEnabled());
    EXPECT_FALSE(scene.At<vFakeWall>("/Standing")->IsEnabled());
    EXPECT_TRUE(scene.At<vFakeWall>("/Strong")->IsEnabled());
    EXPECT_EQ(scene.At<Animator>("/Open Door")->StateName(), "Opened");
    EXPECT_TRUE(scene.At<vEasyDoor>("/Open Door")->isOpen);
    EXPECT_FALSE(scene.At<vEasyDoor>("/Shut Door")->isOpen);
    // Restoring plays no callbacks, and a rest area that needs no activation is not restored at all.
    EXPECT_EQ(LoadAsset<IntValue>("count")->value, 0);
    // Both rest areas are saved as activated, but only the first one asks for activation, so only
    // its registry entry takes the flag.
    const vWorldCont::Location& place = vWorldCont::instance->areas[0].location[0];
    EXPECT_TRUE(place.restAreas[0].isActivated);
    EXPECT_FALSE(place.restAreas[1].isActivated);
}

TEST(WorldCont, AuthoringGroupsAndNumbersTheObjectsOfEachPlace)
{
    TestScene scene;
    scene.Load(R"(
- {name: West Door, components: {vEasyDoor: {_name: West, area: 2, location: 1}}}
- {name: Lost Door, components: {vEasyDoor: {_name: Lost, area: 3, location: 1}}}
- {name: East Door, components: {vEasyDoor: {_name: East, area: 2, location: 1}}}
- name: Mist
  components: {vFogWall: {_name: Mist, area: 1, location: 2, holders: [Piece], startState: Enabled}}
  children: [{name: Piece, components: {vFogWall: {}}}]
- name: Registry
  components:
    vEasyTravel: {areas: [{name: Town, location: [{name: Square}, {name: Park}]}, {name: Port, location: [{name: Pier}]}]}
    vWorldCont: {easyTravel: .}
)");
    vWorldCont& registry = *scene.At<vWorldCont>("/Registry");
    // The areas have to be built first, from the names in the travel component: two areas with two
    // locations and one. The objects are then sorted into these lists by their area and location
    // numbers.
    registry.Grab_Areas();
    registry.Grab_Everything();

    ASSERT_EQ(registry.areas.size(), 2u);
    EXPECT_EQ(registry.areas[0].location[1].name, "Park");
    const std::vector<vWorldCont::Doors>& doors = registry.areas[1].location[0].doors;
    // Area 2, location 1 is areas[1].location[0]. Both of its doors land there in the order of the
    // scene and get the slots 1 and 2.
    ASSERT_EQ(doors.size(), 2u);
    EXPECT_EQ(doors[0].name, "West");
    EXPECT_EQ(doors[1].easyDoor, scene.At<vEasyDoor>("/East Door"));
    EXPECT_EQ(scene.At<vEasyDoor>("/East Door")->slot, 2);
    // This door names area 3, but there are only two areas, so it is left out and its slot stays
    // 0.
    EXPECT_EQ(scene.At<vEasyDoor>("/Lost Door")->slot, 0);
    // Using at() makes an empty list fail with an exception instead of reading past its end.
    const vWorldCont::FogWalls& mist = registry.areas[0].location[1].fogWalls.at(0);
    // The entry takes its active flag from the start state: Enabled in the wall's settings gives
    // an active fog wall.
    EXPECT_TRUE(mist.isActive);
    EXPECT_EQ(mist.startState, vWorldCont::StartState::Enabled);
    // The piece has no area or location of its own; it gets slot 1 because it is listed among the
    // holders of a wall with that slot.
    EXPECT_EQ(scene.At<vFogWall>("/Mist/Piece")->slot, 1);
    // The list used while collecting is left empty afterwards.
    EXPECT_TRUE(registry.grabsAreas.empty());

    // Each kind that was looked for reports once, whether anything was found or not. Counting
    // exactly one also shows that the two calls above do not report the areas twice.
    for (const std::string_view line : {"Areas & Locations Caught!", "Doors Caught!", "Fog Walls Caught!",
                                        "Fake Walls NOT Caught!", "Rest Areas NOT Caught!"})
        EXPECT_EQ(scene.CountLogged(line), 1) << line;
    // Unlike walls and rest areas, chests leave no line at all when the scene has none.
    EXPECT_EQ(scene.CountLogged("Chests"), 0);

    // The doors are still in the scene, but without areas there is no place to sort them into, so
    // the search reports that it caught nothing.
    registry.Clear_Areas();
    registry.Grab_Doors();
    EXPECT_EQ(scene.CountLogged("Doors NOT Caught!"), 1);
}

}  // namespace
}  // namespace Quorvath
