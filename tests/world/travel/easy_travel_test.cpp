/*
 * Checks travel between marked places: through the menu window, directly without it, with timed
 * effects, with locks, and when a needed object is absent. A shared scene text supplies the marks,
 * tabs, save manager and travel component, and a fixture records the stages that a travel
 * announces. Tests then compare the player's position, the window, the tabs, the saved place and
 * the order of stages. Area and location numbers count from one, but tab selection and list access
 * count from zero.
 */
#include "world/travel/easy_travel.h"

#include "platform/kits/character/ui/tab_bar.h"
#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// Three areas of two locations whose marks lie at x = 11, 12, 21, 22, 31 and 32; the third is locked, so its tab is
/// withdrawn at the start. `player` and `controller` are the objects that a travel needs, or nothing.
std::string Map(std::string_view travel,
                std::string_view player = "{name: Player, components: {PlayerController: {gravity: 0}}}",
                std::string_view controller = "GameController: {}")
{
    // Doubled braces come out as single ones, and the lone pairs are filled in the order player,
    // controller, travel. The travel text comes last so that it can add settings and then go on
    // with further objects; it has to bring its own indentation for that.
    return fmt::format(R"(
- {}
- {{name: A1, position: [11, 0, 0]}}
- {{name: A2, position: [12, 0, 0]}}
- {{name: B1, position: [21, 0, 0]}}
- {{name: B2, position: [22, 0, 0]}}
- {{name: C1, position: [31, 0, 0]}}
- {{name: C2, position: [32, 0, 0]}}
- name: Tabs
  components: {{Canvas: {{}}, TabBar: {{tabs: [One, Two, Three]}}}}
  children: [{{name: One, components: {{TabButton: {{}}}}}}, {{name: Two, components: {{TabButton: {{}}}}}}, {{name: Three, components: {{TabButton: {{}}}}}}]
- {{name: Window, active: false}}
- name: Game
  components:
    {}
    Ruvo_Save: {{createInstance: true, useStartLoad: true, ruvoDataName: main, integDataName: extra}}
    vEasyTravel:
      curArea: 1
      curLocation: 1
      holder: /Window
      toolBarSel: /Tabs
      areas:
        - {{toolBarButton: /Tabs/One, unlocked: true, location: [{{travelTrans: /A1, unlocked: true}}, {{travelTrans: /A2, unlocked: true}}]}}
        - {{toolBarButton: /Tabs/Two, unlocked: true, location: [{{travelTrans: /B1, unlocked: true}}, {{travelTrans: /B2, unlocked: true}}]}}
        - {{toolBarButton: /Tabs/Three, location: [{{travelTrans: /C1}}, {{travelTrans: /C2}}]}}
      {}
)",
                       player, controller, travel);
}

/// Notes the stages of every travel as they happen.
class TravelScene : public TestScene {
public:
    explicit TravelScene(std::string_view objects)
    {
        // The instance and the tabs come from the loaded scene, so the load has to come first.
        Load(objects);
        travel = vEasyTravel::instance;
        tabs = At<TabBar>("/Tabs");
        // Each stage is hooked in both event groups, and those of the second are noted with a
        // prefix, so the notes show which group a travel used. The listeners write into this
        // fixture and capture its address, so it must outlive the travels.
        for (auto [stage, name] : {std::pair{&vEasyTravel::InitEvents::initTravel, "init"},
                                   {&vEasyTravel::InitEvents::preTravel, "pre"},
                                   {&vEasyTravel::InitEvents::midTravel, "mid"},
                                   {&vEasyTravel::InitEvents::onTravelDone, "done"}}) {
            (travel->events.*stage).Add(travel.Get(), [this, name] { stages.push_back(name); });
            (travel->initEvents.*stage).Add(travel.Get(), [this, name] {
                stages.push_back(std::string("load ") + name);
            });
        }
        // Fast travel finds the game controller a moment after the start.
        RunSeconds(0.2);
    }

    // One coordinate is enough to name a mark: the tens digit is the area and the ones digit the
    // location, so 21 is the first location of the second area.
    float PlayerX() const { return At("/Player")->Position().x; }

    Ref<vEasyTravel> travel;
    Ref<TabBar> tabs;
    std::vector<std::string> stages;
};

TEST(Travel, FromTheWindowGoesToTheSelectedAreaWithinTheCall)
{
    TravelScene scene(Map(""));
    vEasyTravel& travel = *scene.travel;
    travel.MenuCheck();
    // The first area is selected and the player's current place is already its first location, so
    // nothing happens and the window stays open.
    travel.TravelTo(1);
    EXPECT_TRUE(travel.menuCurState);
    EXPECT_TRUE(scene.stages.empty());

    // Tab 1 is the second tab and so area 2, while the 1 passed to the travel is its first
    // location: the goal is the mark at x = 21.
    scene.tabs->Select(1);
    travel.TravelTo(1);
    // No time has run since the call, so all four stages and the closing of the window happened
    // inside it.
    EXPECT_EQ(scene.stages, (std::vector<std::string>{"init", "pre", "mid", "done"}));
    EXPECT_FALSE(travel.menuCurState);
    EXPECT_FALSE(scene.At("/Window")->IsActive());
    EXPECT_TRUE(scene.At("/Player")->IsActive());
    EXPECT_EQ(scene.PlayerX(), 21);
    EXPECT_EQ(travel.curArea, 2);
    EXPECT_EQ(travel.curLocation, 1);

    scene.RunSeconds(0.5);
    // This is a reference to the manager's data, so the comparison after the second update sees
    // the new values without fetching them again.
    const Ruvo_PlayerData& saved = Ruvo_Save::instance->ruvoData.ruvoPlayerData;
    EXPECT_EQ(std::pair(saved.curArea, saved.curLocation), std::pair(2, 1));
    // Clearing uses different values for the two: the area becomes -1 and the location 0, and both
    // reach the save in that form.
    travel.Area_Clear();
    travel.Location_Clear();
    Ruvo_Save::instance->RuvoData_Update();
    scene.RunSeconds(0.5);
    EXPECT_EQ(std::pair(saved.curArea, saved.curLocation), std::pair(-1, 0));
}

TEST(Travel, WaitsForEachOfItsEffectsInTurn)
{
    TravelScene scene(Map(R"(useTravelPart: true
      partHold: /Spark
      travelPart: /Spark
      partDelay: true
      partWait: 1
      delayHide: true
      hideWait: 0.5
      delayTravel: true
      travelWait: 2
- {name: Spark, components: {ParticleSystem: {}}})"));
    // Without the menu no tab is consulted; the area has to be set beforehand and the call names
    // only the location. Area 2, location 2 is the mark at x = 22.
    scene.travel->Area_Set(2);
    scene.travel->TravelTo_NoMenu(2);
    // The waits run one after another: the particles take 1 second, the hiding follows at 1.5, and
    // the move at 1.5 + 2 = 3.5 brings the player back into view at x = 22. The particles follow
    // and the last stage comes between 3.6 and 4.6. The stage count rises from 1 to 4 along the
    // way.
    const struct {
        double time;
        bool shown;
        float x;
        std::size_t stages;
        float spark;
    } moments[] = {{0.9, true, 0, 1, 0},
                   {1.1, true, 0, 1, 0},
                   {1.6, false, 0, 2, 0},
                   {3.6, true, 22, 3, 0},
                   {4.6, true, 22, 4, 22}};
    double now = 0;
    for (const auto& [time, shown, x, stages, spark] : moments) {
        // The times are counted from the start of the travel, so only the step since the last
        // sample is run.
        scene.RunSeconds(time - now);
        now = time;
        EXPECT_EQ(scene.At("/Player")->IsActive(), shown) << time;
        EXPECT_EQ(scene.PlayerX(), x) << time;
        EXPECT_EQ(scene.stages.size(), stages) << time;
        EXPECT_EQ(scene.At("/Spark")->Position().x, spark) << time;
    }
    // The prefix shows that a travel without the menu announces its stages through the second
    // event group.
    EXPECT_EQ(scene.stages.back(), "load done");
}

TEST(Travel, UnlocksOnceAndWithinTheCurrentArea)
{
    TravelScene scene(Map(""));
    vEasyTravel& travel = *scene.travel;
    int areaUnlocks = 0;
    int locationUnlocks = 0;
    travel.events.onAreaUnlock.Add(&travel, [&] { ++areaUnlocks; });
    travel.events.onLocationUnlock.Add(&travel, [&] { ++locationUnlocks; });
    // Reads the bar anew at each call, in its current order, so changes of order show up as well
    // as additions and removals.
    const auto tabs = [&] {
        std::vector<std::string> names;
        for (const Ref<TabButton>& tab : scene.tabs->tabs)
            names.emplace_back(tab->Owner().Name());
        return names;
    };
    EXPECT_EQ(tabs(), (std::vector<std::string>{"One", "Two"}));

    // The first area is open from the start, so this call fires nothing. Of the two calls for area
    // 3 only the first counts, which makes one event in total.
    travel.Area_Unlock(1);
    travel.Area_Unlock(3);
    travel.Area_Unlock(3);
    EXPECT_EQ(areaUnlocks, 1);
    EXPECT_EQ(travel.events.areaUnlockEvent.areaInt, 3);
    EXPECT_EQ(tabs(), (std::vector<std::string>{"One", "Two", "Three"}));
    // Unlocking puts the area's tab back and also selects it.
    EXPECT_EQ(scene.tabs->SelectedTab()->Owner().Name(), "Three");

    // Locations are unlocked in the current area, so it has to be set first; location 2 of area 3
    // is areas[2].location[1].
    travel.Area_Set(3);
    travel.Location_Unlock(2);
    travel.Location_Unlock(2);
    EXPECT_EQ(locationUnlocks, 1);
    EXPECT_EQ(travel.events.locationUnlockEvent.locInt, 2);
    EXPECT_TRUE(travel.areas[2].location[1].unlocked);
    travel.Location_Lock(2);
    EXPECT_FALSE(travel.areas[2].location[1].unlocked);

    travel.Area_Lock(1);
    travel.Area_Lock(1);
    // Locking takes out the first tab and the last one moves into its place, so the order changes
    // from One, Two, Three to Three, Two. The second lock changes nothing.
    EXPECT_EQ(tabs(), (std::vector<std::string>{"Three", "Two"}));
    EXPECT_EQ(areaUnlocks, 1);
}

TEST(Travel, IsIgnoredWithoutAPlayerOrAGameController)
{
    // Each case takes away just one of the two needed objects, so the logged reason can only come
    // from that one.
    const struct {
        std::string_view player, controller, reason;
    } cases[] = {{"{name: Player, components: {PlayerController: {gravity: 0}}}", "", "no game controller"},
                 {"{name: Player}", "GameController: {}", "no player"}};
    for (const auto& [player, controller, reason] : cases) {
        SCOPED_TRACE(reason);
        TravelScene scene(Map("", player, controller));
        scene.travel->MenuCheck();
        scene.tabs->Select(1);
        scene.travel->TravelTo(2);
        // The window closes although the travel is refused, and the current area stays at 1 even
        // with the second tab selected.
        EXPECT_FALSE(scene.travel->menuCurState);
        EXPECT_EQ(scene.CountLogged(reason), 1);
        EXPECT_EQ(scene.travel->curArea, 1);
        // The way without the menu makes the same check and logs the reason again, which brings
        // the total to 2.
        scene.travel->TravelTo_NoMenu(2);
        EXPECT_EQ(scene.CountLogged(reason), 2);
        // Half a second passes to show that no stage is announced late and that the player has not
        // moved.
        scene.RunSeconds(0.5);
        EXPECT_TRUE(scene.stages.empty());
        EXPECT_EQ(scene.PlayerX(), 0);
    }
}

}  // namespace
}  // namespace Quorvath
