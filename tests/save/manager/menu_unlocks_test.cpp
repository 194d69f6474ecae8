/*
 * Follows the unlocks of rest items, emotes and travel places through three stages: a record built
 * from the scene when there is no file, a saved file applied to the scene, and a record gathered
 * again after changes. Entries are matched by their position in the list, not by name, and a saved
 * lock does not count the same for each kind.
 */
#include "menus/emotes/easy_emotes.h"
#include "menus/rest/rest_menu.h"
#include "platform/core/files.h"
#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"
#include "world/travel/easy_travel.h"

namespace Quorvath {
namespace {

// Rest items and emotes as the scene sets them; the save file names them otherwise, and holds one item fewer.
constexpr std::string_view Menus = R"(
- name: Menus
  components:
    Ruvo_Save: {createInstance: true, useStartLoad: true, ruvoDataName: main, integDataName: extra}
    vEasyTravel:
      areas:
        - {name: Harbour, location: [{name: Pier, unlocked: true}]}
        - {name: Hills, location: [{name: Top}]}
    vRestMenu:
      createInstance: true
      menuItems: [{name: Sleep}, {name: Eat, unlocked: true}, {name: Pray, unlocked: true}]
    EasyEmotes:
      createInstance: true
      emotes:
        - {name: Wave, holder: /Wave, unlocked: true}
        - {name: Bow, holder: /Bow}
        - {name: Clap, holder: /Clap}
        - {name: Cheer, holder: /Cheer}
- {name: Wave}
- {name: Bow}
- {name: Clap}
- {name: Cheer}
)";

// The names here match nothing in the scene, and two rest items face three there, so just the
// position can pair them.
constexpr std::string_view SavedMenus = R"({
  "ruvoAreaData": {"areas": [
    {"name": "?", "unlocked": true, "location": [{"name": "?", "unlocked": false}]},
    {"name": "?", "unlocked": true, "location": [{"name": "?", "unlocked": true}]}]},
  "ruvoMenuData": {
    "restMenuItems": [{"name": "Dance", "unlocked": true}, {"name": "Sing", "unlocked": false}],
    "emotes": [{"unlocked": false}, {"unlocked": true}, {"unlocked": false}, {"unlocked": true}]}})";

std::vector<bool> Unlocked(const auto& entries)
{
    std::vector<bool> flags;
    for (const auto& entry : entries)
        flags.push_back(entry.unlocked);
    return flags;
}

TEST(SaveManager, KeepsTheMenusUnlocksByPosition)
{
    TestScene scene;
    scene.Load(Menus);
    scene.RunSeconds(0.1);
    const Ruvo_MenuData& built = Ruvo_Save::instance->ruvoData.ruvoMenuData;
    ASSERT_EQ(built.restMenuItems.size(), 3u);
    EXPECT_EQ(built.restMenuItems[2].name, "Pray");
    EXPECT_EQ(Unlocked(built.emotes), (std::vector{true, false, false, false}));

    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", std::string(SavedMenus)));
    // The second start finds the file, so useStartLoad now applies the saved unlocks.
    scene.Restart();
    scene.Load(Menus);
    scene.RunSeconds(0.1);
    const vEasyTravel& travel = *vEasyTravel::instance;
    // The first area is the scene's to unlock, but a location is locked again.
    EXPECT_FALSE(travel.areas[0].unlocked);
    EXPECT_FALSE(travel.areas[0].location[0].unlocked);
    EXPECT_TRUE(travel.areas[1].unlocked);
    EXPECT_TRUE(travel.areas[1].location[0].unlocked);
    // The file unlocks Sleep and locks Eat; Pray has no record there and keeps the scene's unlock.
    EXPECT_EQ(Unlocked(vRestMenu::instance->menuItems), (std::vector{true, false, true}));
    // Loading never locks an emote.
    EXPECT_EQ(Unlocked(EasyEmotes::instance->emotes), (std::vector{true, true, false, true}));
    // The holders follow the unlocks: Bow's is active and Clap's is not.
    EXPECT_TRUE(scene.At("/Bow")->IsActiveSelf());
    EXPECT_FALSE(scene.At("/Clap")->IsActiveSelf());

    // Both calls count from 1, so these lock Sleep and Cheer.
    vRestMenu::instance->MenuItem_Lock(1);
    EasyEmotes::instance->Emote_Lock(4);
    Ruvo_Save::instance->RuvoData_Update();
    scene.RunSeconds(0.5);
    const Ruvo_MenuData& gathered = Ruvo_Save::instance->ruvoData.ruvoMenuData;
    // The record keeps its two entries and their saved names; Pray is not added.
    EXPECT_EQ(Unlocked(gathered.restMenuItems), (std::vector{false, false}));
    EXPECT_EQ(gathered.restMenuItems[0].name, "Dance");
    EXPECT_EQ(Unlocked(gathered.emotes), (std::vector{true, true, false, false}));
    // The first area is still locked in the scene, and gathering puts that over the saved unlock.
    EXPECT_EQ(Unlocked(Ruvo_Save::instance->ruvoData.ruvoAreaData.areas), (std::vector{false, true}));
}

}  // namespace
}  // namespace Quorvath
