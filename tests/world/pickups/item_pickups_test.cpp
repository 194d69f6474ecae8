/*
 * Checks that collectible pickups are counted by their manager, restored from a save and taken
 * only once. Pickups register with the manager, which adds up their amounts per area, location and
 * kind, keeps the texts and area tabs current and marks each holder as collected. One test starts
 * from a save file and ends with a new save, the other moves characters through a trigger. Areas,
 * locations and kinds count from one in the scene text and from zero in the lists.
 */
#include "platform/ui/text.h"
#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"
#include "world/pickups/item_pickups_collect.h"
#include "world/pickups/item_pickups_manager.h"

namespace Quorvath {
namespace {

/// Two coins of one kind in the first area, a second area whose tab is out, and a counter on the HUD that follows the
/// kind last taken.
constexpr std::string_view Finds = R"(
- {name: Coin A, components: {ItemPickups_Collect: {addToManager: true, area: 1, location: 1, itemSlot: 1, amount: 2}}}
- {name: Coin B, components: {ItemPickups_Collect: {addToManager: true, area: 1, location: 1, itemSlot: 1, amount: 1}}}
- {name: Hud, components: {Text: {}}}
- {name: Total, components: {Text: {}}}
- {name: Here, components: {Text: {}}}
- name: Tabs
  components: {TabBar: {tabs: [One]}}
  children: [{name: One, components: {TabButton: {}}}, {name: Two, components: {TabButton: {}}}]
- name: Game
  components:
    Ruvo_Save: {createInstance: true, useStartLoad: true, initWait: 0.1, ruvoDataName: main, integDataName: extra}
    ItemPickups_Manager:
      autoStart: true
      toolBarSel: /Tabs
      pickupSettings:
        mainDisplay: {useMainDisplay: true, spriteType: Swap, countText: /Hud}
        pickupMenu:
          totalCount: /Total
          areasMenu:
            - {toolBarButton: /Tabs/One, unlocked: true, location: [{totalCount: /Here, unlocked: true, items: [{}]}]}
            - {toolBarButton: /Tabs/Two, location: [{unlocked: true, items: [{}]}]}
        areasData: [{locationData: [{itemsData: [{}]}]}, {locationData: [{itemsData: [{}]}]}]
)";

TEST(ItemPickups, ALoadPutsBackCountsUnlocksAndTakenPickups)
{
    TestScene scene;
    // The saved flags differ from the scene on purpose. The first area is saved as locked but open
    // in the scene, the second is the other way round, and its location is saved as locked where
    // the scene opens it. Of the two coins, only the first holder is saved as taken.
    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", R"({"ruvoItemPickupsData": {"curCollected": 2, "areas": [
        {"unlocked": false, "curCollected": 2, "location": [{"unlocked": true, "curCollected": 2,
            "items": [{"unlocked": true, "curCollected": 2, "itemsHolders": [{"collected": true}, {"collected": false}]}]}]},
        {"unlocked": true, "location": [{"unlocked": false, "items": [{"unlocked": true}]}]}]}})"));
    scene.Load(Finds);
    // The pickups get two frames to start before the second coin is hidden. The hiding has to come
    // before the save is applied, which happens in the 0.3 seconds that follow.
    scene.RunFrames(2);
    // A pickup that is out of sight when the game loads comes back unless it was taken.
    scene.At("/Coin B")->SetActive(false);
    scene.RunSeconds(0.3);
    const ItemPickups_Manager& manager = *ItemPickups_Manager::instance;
    const auto& menu = manager.pickupSettings.pickupMenu.areasMenu;
    const auto& kind = manager.pickupSettings.areasData[0].locationData[0].itemsData[0];

    EXPECT_EQ(manager.curCollected, 2);
    EXPECT_EQ(kind.curCollected, 2);
    // The available amount is the sum over both coins, 2 + 1 = 3, and includes the one already
    // taken.
    EXPECT_EQ(kind.amount, 3);
    EXPECT_FALSE(scene.At("/Coin A")->IsActive());
    EXPECT_TRUE(scene.At("/Coin B")->IsActive());
    // An area that the scene opens stays open although the save calls it locked, but the location
    // of the second area takes its saved state and closes.
    EXPECT_TRUE(menu[0].unlocked);
    EXPECT_TRUE(menu[1].unlocked);
    EXPECT_FALSE(menu[1].location[0].unlocked);
    EXPECT_TRUE(menu[1].location[0].items[0].unlocked);
    // The bar starts with one tab; unlocking the second area from the save adds its tab.
    EXPECT_EQ(scene.At<TabBar>("/Tabs")->tabs.size(), 2u);
    EXPECT_EQ(scene.At<Text>("/Total")->text, "2");
    EXPECT_EQ(scene.At<Text>("/Here")->text, "2");
    // The counter that follows the last kind taken keeps what the start-up wrote until a pickup.
    EXPECT_EQ(scene.At<Text>("/Hud")->text, "0");

    // The remaining coin is worth 1, so the kind's count goes from the restored 2 to 3, and only
    // now does this text follow it.
    scene.At<ItemPickups_Collect>("/Coin B")->Collect();
    EXPECT_EQ(scene.At<Text>("/Hud")->text, "3");
    Ruvo_Save::instance->RuvoData_Update();
    // The update does not have to be finished when the call returns, so time passes before the
    // saved data is read.
    scene.RunSeconds(0.5);
    const auto& saved = Ruvo_Save::instance->ruvoData.ruvoItemPickupsData;
    EXPECT_EQ(saved.curCollected, 3);
    EXPECT_TRUE(saved.areas[0].location[0].items[0].itemsHolders[1].collected);
    // The new save holds the state in use, so the area that was saved as locked is now saved as
    // unlocked.
    EXPECT_TRUE(saved.areas[0].unlocked);
}

TEST(ItemPickups, APickupIsTakenOnceByThePlayerOnly)
{
    TestScene scene;
    scene.Load(R"(
- {name: Player, tag: Player, components: {SphereCollider: {}, PlayerController: {gravity: 0}}}
- {name: Dog, position: [0, 0, 20], components: {SphereCollider: {}, PlayerController: {gravity: 0}}}
- name: Gem
  position: [10, 0, 0]
  components:
    SphereCollider: {isTrigger: true}
    ItemPickups_Collect: {addToManager: true, area: 1, location: 1, itemSlot: 1, amount: 0, hideObjects: true, objsToHide: [Look]}
  children: [{name: Look}]
- name: Game
  components:
    ItemPickups_Manager: {autoStart: true, pickupSettings: {areasData: [{locationData: [{itemsData: [{}]}]}]}}
)");
    scene.RunFrames(2);
    int pickups = 0;
    // The manager owns the listener that it calls, while the counter is a local variable captured
    // by reference; no event may fire after the test's scope ends.
    ItemPickups_Manager::instance->events.onPickup.Add(ItemPickups_Manager::instance.Get(), [&] { ++pickups; });
    // The dog has the same collider and controller as the player but not the tag, so it is the tag
    // that decides. The player stays at the origin meanwhile.
    scene.At("/Dog")->SetPosition({10, 0, 0});
    scene.RunFrames(3);
    EXPECT_EQ(pickups, 0);
    // The dog leaves first, so that the player is alone in the trigger during the visits.
    scene.At("/Dog")->SetPosition({0, 0, 20});
    // Moving away and coming back makes the trigger see a second entry, which must not count
    // again.
    for (int visit = 0; visit < 2; ++visit) {
        scene.At("/Player")->SetPosition({10, 0, 0});
        scene.RunFrames(3);
        scene.At("/Player")->SetPosition({0, 0, 0});
        scene.RunFrames(3);
    }
    EXPECT_EQ(pickups, 1);
    EXPECT_TRUE(scene.At<ItemPickups_Collect>("/Gem")->collected);
    EXPECT_FALSE(scene.At("/Gem/Look")->IsActive());
    const auto& kind = ItemPickups_Manager::instance->pickupSettings.areasData[0].locationData[0].itemsData[0];
    // An amount of 0 adds nothing to the total, yet the pickup counts as taken: its holder is
    // marked and its look is hidden.
    EXPECT_EQ(kind.curCollected, 0);
    EXPECT_TRUE(kind.itemsHolders[0].collected);
}

}  // namespace
}  // namespace Quorvath
