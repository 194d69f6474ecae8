/*
 * Loads a save file that holds player data alone into a world where the managers already have
 * state, and checks that the records it lacks are gathered from those managers. The file stays as
 * it was until RuvoData_Save writes them, after which it is read back through reflection and
 * compared record by record.
 */
#include "platform/core/files.h"
#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(SaveManager, TakesTheRecordsThatTheFileLacksFromTheWorldAndWritesThemAtTheNextSave)
{
    TestScene scene;
    const std::string path = scene.DataFolder() + "/main";
    ASSERT_TRUE(Files::SafeWrite(path, R"({"ruvoPlayerData": {"curArea": 2, "curLocation": 2}})"));
    scene.Load(R"(
- name: Game
  components:
    vBossHealth: {bosses: [{identifier: Foreman}]}
    vWorldCont: {areas: [{name: Town, location: [{name: Square, doors: [{name: Gate, isOpen: true}]}, {}]}]}
    ItemPickups_Manager:
      curCollected: 2
      pickupSettings:
        areasData: [{locationData: [{itemsData: [{amount: 3, curCollected: 2, itemsHolders: [{collected: true}]}]}]}]
        pickupMenu: {areasMenu: [{name: Town, location: [{items: [{name: Gem, unlocked: true}]}]}]}
    vEasyTravel: {areas: [{name: Town, unlocked: true, location: [{name: Square}, {name: Pier, unlocked: true}]}]}
    vRestMenu: {menuItems: [{name: Travel}]}
    EasyEmotes: {emotes: [{name: Wave, unlocked: true}]}
    Ruvo_Save:
      useStartLoad: true
      ruvoDataName: main
      integDataName: extra
      bossHealth: .
      worldCont: .
      itemPickupMan: .
      easyTravel: .
      restMenu: .
      easyEmotes: .
)");
    scene.RunFrames(2);
    const Ref<Ruvo_Save> save = scene.At<Ruvo_Save>("/Game");

    std::string text;
    ASSERT_TRUE(Files::Read(path, text));
    // The gathered records live in memory so far; loading must not touch the file.
    EXPECT_EQ(text, R"({"ruvoPlayerData": {"curArea": 2, "curLocation": 2}})");

    save->RuvoData_Save();
    ASSERT_TRUE(Files::Read(path, text));
    Ruvo_Data saved;
    ASSERT_TRUE(Reflect::FromJson(text, saved));
    ASSERT_EQ(saved.ruvoBossData.bosses.size(), 1U);
    EXPECT_EQ(saved.ruvoBossData.bosses[0].identifier, "Foreman");

    ASSERT_EQ(saved.ruvoWorldData.areas.size(), 1U);
    // The second location is empty in the scene but still gets a record, so positions keep
    // matching.
    ASSERT_EQ(saved.ruvoWorldData.areas[0].location.size(), 2U);
    // A missing record makes at throw, which fails the test instead of reading past the end.
    EXPECT_EQ(saved.ruvoWorldData.areas[0].location[0].doors.at(0).name, "Gate");
    EXPECT_TRUE(saved.ruvoWorldData.areas[0].location[0].doors.at(0).isOpen);

    // An item is put together from two lists by position: the name comes from the pickup menu, the
    // amounts and holders from areasData.
    const Ruvo_ItemPickupsData::Items& gem = saved.ruvoItemPickupsData.areas.at(0).location.at(0).items.at(0);
    EXPECT_EQ(saved.ruvoItemPickupsData.curCollected, 2);
    EXPECT_EQ(gem.name, "Gem");
    EXPECT_EQ(gem.amount, 3);
    EXPECT_EQ(gem.curCollected, 2);
    EXPECT_TRUE(gem.itemsHolders.at(0).collected);

    ASSERT_EQ(saved.ruvoAreaData.areas.at(0).location.size(), 2U);
    // Index 1 is Pier, which the scene has unlocked.
    EXPECT_TRUE(saved.ruvoAreaData.areas[0].location[1].unlocked);
    EXPECT_EQ(saved.ruvoMenuData.restMenuItems.at(0).name, "Travel");
    EXPECT_TRUE(saved.ruvoMenuData.emotes.at(0).unlocked);
    // The travel record is built afresh, so the place starts over with it.
    EXPECT_EQ(saved.ruvoPlayerData.curArea, 1);
    EXPECT_EQ(saved.ruvoPlayerData.curLocation, 1);
}

}  // namespace
}  // namespace Quorvath
