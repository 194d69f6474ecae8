/*
 * Checks how doors, fake walls, fog walls and chests act by themselves and what they pass on to
 * the world registry. Each test adds its own object to a shared scene that holds a registry and a
 * save manager, then compares the registry's entry, the event counters and the number of logged
 * saves. The objects find their entry by area, location and slot, which count from one, while the
 * registry's lists are indexed from zero. Saves and some reactions come later than the call, so
 * time has to run before they are counted.
 */
#include "platform/content/library.h"
#include "platform/kits/values/shared_values.h"
#include "support/test_scene.h"
#include "world/objects/chest_cont.h"
#include "world/objects/easy_door.h"
#include "world/objects/walls.h"
#include "world/registry/world_cont.h"

namespace Quorvath {
namespace {

int CountOf(std::string_view asset)
{
    return LoadAsset<IntValue>(asset)->value;
}

/// A registry with one door, two fake walls and two fog walls in area 1, location 1, and apart from it a save manager.
class WorldScene : public TestScene {
public:
    // The given text is placed first and has to be a complete list entry at the outermost level,
    // since the registry and the save manager follow it as further entries.
    explicit WorldScene(std::string_view objects)
    {
        // These have to exist before the load, as the event lists in the given objects refer to
        // them.
        for (const char* counter : {"opened", "finished", "struck", "hurt", "fell"})
            Provide(counter, "{type: IntValue}");
        Load(fmt::format(R"({}
- name: Registry
  components:
    vWorldCont:
      areas:
        - location:
            - doors: [{{}}]
              fakeWalls: [{{}}, {{isActive: true}}]
              fogWalls: [{{isActive: true, holders: [/Fog 1], genAct: /Gate 1}}, {{holders: [/Fog 2], genAct: /Gate 2}}]
- name: Save
  components:
    Ruvo_Save: {{createInstance: true, useStartLoad: true, useDebug: true, ruvoDataName: main, integDataName: extra}}
- {{name: Fog 1}}
- {{name: Gate 1, active: false}}
- {{name: Fog 2}}
- {{name: Gate 2, active: false}}
)",
                         objects));
        // The save manager loads at the start, so a moment passes before a test acts on the
        // registry.
        RunSeconds(0.1);
    }

    // Area 1, location 1 of the scene text is index 0 in both lists. The reference leads to the
    // live registry, so it must not be used once the registry is destroyed.
    const vWorldCont::Location& Place() const { return vWorldCont::instance->areas[0].location[0]; }
};

TEST(WorldObjects, ADoorOpensReportsAndSavesOnEveryInteraction)
{
    WorldScene scene(R"(
- name: Door
  components:
    vEasyDoor:
      {area: 1, location: 1, slot: 1, updateWorldCont: true, updateRuvoSave: true, finishDelay: 0.5,
       doorOpen: [[!asset opened, IntValue.Add, 1]], doorFinish: [[!asset finished, IntValue.Add, 1]]}
)");
    vEasyDoor& door = *scene.At<vEasyDoor>("/Door");
    // Slot 1 of the door is doors[0] in the registry, which is marked open within the call.
    door.Door_Interact();
    EXPECT_TRUE(door.isOpen);
    EXPECT_TRUE(scene.Place().doors[0].isOpen);
    scene.RunSeconds(0.2);
    // The door is open already, yet this interaction counts in full. The finishes are due 0.5
    // seconds after each interaction, at 0.5 and 0.7, so none has come at 0.2 and both have after
    // one more second.
    door.Door_Interact();
    EXPECT_EQ(CountOf("finished"), 0);
    scene.RunSeconds(1);

    EXPECT_EQ(CountOf("opened"), 2);
    EXPECT_EQ(CountOf("finished"), 2);
    // Each interaction causes a save of its own; the two are not merged although they lie only 0.2
    // seconds apart.
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 2);
}

TEST(WorldObjects, AFakeWallGivesWayAtItsFirstHitUnlessLocked)
{
    WorldScene scene(R"(
- name: Wall
  components:
    BoxCollider: {}
    vFakeWall:
      area: 1
      location: 1
      slot: 2
      updateWorldCont: true
      onStartReceiveDamage: [[!asset struck, IntValue.Add, 1]]
      onReceiveDamage: [[!asset hurt, IntValue.Add, 1]]
      OnHide: [[!asset fell, IntValue.Add, 1]]
)");
    vFakeWall& wall = *scene.At<vFakeWall>("/Wall");
    vWorldCont::instance->areas[0].location[0].fakeWalls[1].fakeWall = wall;
    wall.Lock_State(true);
    // While locked, a hit has no effect at all: no event fires and the collider stays, even after
    // two frames.
    wall.TakeDamage({.value = 5});
    scene.RunFrames(2);
    EXPECT_EQ(CountOf("struck"), 0);
    EXPECT_TRUE(wall._collider);

    wall.Lock_State(false);
    // A hit without damage is enough to bring the wall down, but only the event for the start of a
    // hit fires, not the one for damage received. The wall falls in the next frame, so the
    // registry still lists it as active right after the call.
    wall.TakeDamage({.value = 0});
    EXPECT_TRUE(scene.Place().fakeWalls[1].isActive);
    scene.RunFrames(1);
    EXPECT_FALSE(scene.Place().fakeWalls[1].isActive);
    EXPECT_FALSE(wall.IsEnabled());
    EXPECT_FALSE(wall._collider);
    EXPECT_EQ(CountOf("struck"), 1);
    EXPECT_EQ(CountOf("hurt"), 0);

    // The fallen wall is disabled but still reports hits, so the first two counters rise, while
    // the event for falling stays at one.
    wall.TakeDamage({.value = 5});
    scene.RunFrames(2);
    EXPECT_EQ(CountOf("struck"), 2);
    EXPECT_EQ(CountOf("hurt"), 1);
    EXPECT_EQ(CountOf("fell"), 1);
    // Nothing here asked for a save.
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 0);
}

TEST(WorldObjects, FogWallsReportWithoutSavingAndStandUpAgainOnReset)
{
    WorldScene scene("- {name: Mist, components: {vFogWall: {area: 1, location: 1, slot: 2, genAct: Gate}}, children: "
                     "[{name: Gate}]}");
    vWorldCont& registry = *vWorldCont::instance;
    vFogWall& mist = *scene.At<vFogWall>("/Mist");

    // This changes only the wall's own gate object; the registry's entry is reached through the
    // separate calls below.
    mist.FogWallState_Set(false);
    EXPECT_FALSE(scene.At("/Mist/Gate")->IsActive());
    // Here true shows the gate of the registry's second entry and leaves that entry inactive,
    // whereas the same value in the holders' update marks the entry active.
    mist.WorldCont_Update(true);
    EXPECT_TRUE(scene.At("/Gate 2")->IsActive());
    EXPECT_FALSE(scene.Place().fogWalls[1].isActive);
    mist.WorldCont_UpdateHolders(true);
    EXPECT_TRUE(scene.Place().fogWalls[1].isActive);
    mist.WorldCont_UpdateHolders(false);
    EXPECT_FALSE(scene.At("/Fog 2")->IsActive());

    // The 7 is a marker that shows whether the reset writes the slot. With the first wall active
    // the reset shows its gate and stores slot 1; once that wall is inactive, the second reset
    // leaves the 7 alone.
    registry.curFogWallSlot = 7;
    registry.FogWallsReset();
    EXPECT_TRUE(scene.At("/Gate 1")->IsActive());
    EXPECT_EQ(registry.curFogWallSlot, 1);
    registry.areas[0].location[0].fogWalls[0].isActive = false;
    registry.curFogWallSlot = 7;
    registry.FogWallsReset();
    EXPECT_EQ(registry.curFogWallSlot, 7);
    // A save would be logged with a delay, so a second passes before none is counted.
    scene.RunSeconds(1);
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 0);
}

TEST(WorldObjects, AChestReportsOnlyToARegistry)
{
    WorldScene scene(R"(
- {name: Chest, components: {vChestCont: {area: 1, location: 1, slot: 1, updateRuvoSave: true}}}
)");
    vChestCont& chest = *scene.At<vChestCont>("/Chest");
    // The shared registry text lists no chests, so slot 1 needs an entry before the chest can
    // report to it.
    vWorldCont::instance->areas[0].location[0].chests.resize(1);
    chest.WorldCont_UpdateChest(true);
    chest.WorldCont_UpdateItem(true);
    EXPECT_TRUE(scene.Place().chests[0].isOpen);
    EXPECT_TRUE(scene.Place().chests[0].itemCollected);
    scene.RunSeconds(1);
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 2);

    // The save manager sits on another object and is still there, so the count staying at 2 shows
    // that the chest saves only when a registry takes its report.
    DestroyNow(scene.At("/Registry"));
    chest.WorldCont_UpdateChest(false);
    scene.RunSeconds(1);
    EXPECT_EQ(scene.CountLogged("Ruvo Data Saved"), 2);
}

}  // namespace
}  // namespace Quorvath
