/*
 * Feeds kill counts to the wanted system and reads back the lit stars and the hour on the
 * spawner's clock. WantedScene builds the HUD, the shared counter and the clock, and the tests
 * then set the counter and run one frame per count, since the system acts on the count it finds in
 * a frame. A last test covers the separate list of wanted levels.
 */
#include "game/wanted/wanted_system.h"
#include "platform/kits/values/shared_values.h"
#include "spawner/clock/eldrith_game_time.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// Five stars on a HUD, a counter and the spawner's clock, with the tiers at 10:00 and on.
class WantedScene {
public:
    explicit WantedScene(int startingKills = 0)
    {
        // The count is already in the asset when the scene loads, as if kept from an earlier run.
        scene.Provide("assets/deaths", fmt::format("{{type: IntValue, value: {}}}", startingKills));
        scene.Load(R"(
- {name: Clock, components: {EldrithGameTime: {_startingHour: 8}}}
- name: Stars
  children:
    - {name: '1', active: false}
    - {name: '2', active: false}
    - {name: '3', active: false}
    - {name: '4', active: false}
    - {name: '5', active: false}
- name: Wanted
  components:
    WantedSystem:
      deaths: !asset assets/deaths
      oneStar: /Stars/1
      twoStar: /Stars/2
      threeStar: /Stars/3
      fourStar: /Stars/4
      fiveStar: /Stars/5
      gameTimer: /Clock
      gameHour: 10
)");
        // The counter is taken from the component itself, so the tests change the very object that
        // the system reads.
        deaths = scene.At<WantedSystem>("/Wanted")->deaths;
        clock = scene.At<EldrithGameTime>("/Clock");
    }

    /// The lit stars, as a row of 0s and 1s.
    std::string Stars() const
    {
        std::string row;
        for (int star = 1; star <= 5; ++star)
            row += scene.At(fmt::format("/Stars/{}", star))->IsActive() ? '1' : '0';
        return row;
    }

    TestScene scene;
    Ref<IntValue> deaths;
    Ref<EldrithGameTime> clock;
};

TEST(WantedSystem, StarsLightAtTheirKillsAndMoveTheClock)
{
    // Each row gives the counts of successive frames, then the stars and the hour after the last
    // one. Once stars are lit, the hour is gameHour plus their number: 3 kills light two stars,
    // and 10 + 2 gives 12. With no kill yet the clock keeps its starting 8, but a fall back to
    // zero sets it to 0.
    const struct {
        std::vector<int> kills;
        std::string stars;
        float hour;
    } cases[] = {
        {{0}, "00000", 8},
        {{0, 1, 2, 3}, "11000", 12},
        // Two kills counted in one frame must not skip the star between them.
        {{0, 2}, "10000", 11},
        {{0, 7}, "11100", 13},
        {{0, 1, 3, 6, 10, 15, 40}, "11111", 15},
        // Each of the last two stars lights at its own count and not before.
        {{0, 9}, "11100", 13},
        {{0, 9, 14, 15}, "11111", 15},
        {{0, 1, 3, 6, 0}, "00000", 0},
    };
    for (const auto& [kills, stars, hour] : cases) {
        // A new scene for each row keeps the stars and the clock of one from leaking into the
        // next.
        WantedScene wanted;
        for (const int count : kills) {
            wanted.deaths->Set(count);
            wanted.scene.RunFrames(1);
        }
        EXPECT_EQ(wanted.Stars(), stars) << ::testing::PrintToString(kills);
        EXPECT_EQ(wanted.clock->GetHour(), hour) << ::testing::PrintToString(kills);
    }
}

TEST(WantedSystem, KillsKeptFromAnEarlierRunLightTheirStarsAtOnce)
{
    WantedScene wanted(3);
    wanted.scene.RunFrames(1);
    EXPECT_EQ(wanted.Stars(), "11000");
    EXPECT_EQ(wanted.clock->GetHour(), 12);
    EXPECT_EQ(wanted.clock->GetMinute(), 0);
}

TEST(WantedSystem, ItsFramesAllocateNothing)
{
    WantedScene wanted;
    // The first frames may allocate while things start up, so they run before the count is taken.
    wanted.scene.RunFrames(2);
    const auto before = AllocationCount();
    // The row climbs through the stars and drops back to 0, so the frame that puts them out is
    // measured too.
    for (const int count : {0, 1, 3, 6, 10, 15, 0}) {
        wanted.deaths->Set(count);
        wanted.scene.RunFrames(1);
    }
    EXPECT_EQ(AllocationCount(), before);
}

TEST(WantedLevelManager, ListedLevelsAreActiveWhetherMetOrNot)
{
    TestScene scene;
    const auto manager = scene.Add<WantedLevelManager>();
    EXPECT_FALSE(manager->IsWantedLevelActive(3));
    // An entry counts by being in the list: its conditionMet is false, and level 3 is active all
    // the same.
    manager->wantedLevelConditions = {{.wantedLevel = 3, .conditionMet = false}};
    EXPECT_TRUE(manager->IsWantedLevelActive(3));
    EXPECT_FALSE(manager->IsWantedLevelActive(2));
}

}  // namespace
}  // namespace Quorvath
