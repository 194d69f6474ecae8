/*
 * Drives the lives counter, the rebirth sequence and the easy reset through small scenes written
 * as text, and judges them by which objects are active and how often each event fired. Events are
 * wired in the scene text to integer assets, so a test acts, lets time run and then reads running
 * totals. The counter assets have to be provided before the scene loads, because the scene refers
 * to them by name. The lives tests share one fixture that builds the player, while the rebirth and
 * reset tests load scenes of their own.
 */
#include "world/lives/lives.h"

#include "platform/content/library.h"
#include "platform/kits/values/shared_values.h"
#include "support/test_scene.h"
#include "world/lives/easy_reset.h"
#include "world/lives/rebirth.h"

namespace Quorvath {
namespace {

// Each name is both the asset that a scene refers to and the key that CountOf reads. The first six
// belong to the lives events and the last three to the stages of a rebirth; both kinds of scene
// provide the whole list.
constexpr const char* Counters[] = {"added", "reduced", "checked", "armed", "revived",
                                    "spent", "before",  "middle",  "after"};

// The value is a running total since the scene was set up, so expectations after a second action
// include the first one.
int CountOf(std::string_view asset)
{
    return LoadAsset<IntValue>(asset)->value;
}

/// A player with three indicators, whose lives report to counters named after their events, and other objects.
std::string LivesScene(std::string_view settings, std::string_view others)
{
    // Doubled braces come out as single ones; the two lone pairs take the settings and then the
    // other objects. The settings land inside a one-line mapping, so they have to be
    // comma-separated pairs, while the other objects become one entry of the scene's top list.
    return fmt::format(R"(
- name: Player
  components:
    PlayerController: {{gravity: 0}}
    vLives:
      {{createInstance: true, autoFind: true, maxLives: 3, lifeIndicators: [One, Two, Three], {},
       events: {{lifeAddEvent: [[!asset added, IntValue.Add, 1]], lifeReduceEvent: [[!asset reduced, IntValue.Add, 1]],
                livesCheckEvent: [[!asset checked, IntValue.Add, 1]], inputActiveEvent: [[!asset armed, IntValue.Add, 1]],
                newLifeEvent: [[!asset revived, IntValue.Add, 1]], zeroLivesEvent: [[!asset spent, IntValue.Add, 1]]}}}}
  children: [{{name: One}}, {{name: Two}}, {{name: Three}}]
- {}
)",
                       settings, others);
}

class LivesTest : public TestScene {
public:
    void Play(std::string_view settings, std::string_view others = "{name: Nothing}")
    {
        // The counters come first because the scene's event lists name them as assets.
        for (const char* counter : Counters)
            Provide(counter, "{type: IntValue}");
        Load(LivesScene(settings, others));
        lives = At<vLives>("/Player");
        // One frame passes before a test touches the component, so its start-up has had a chance
        // to run.
        RunFrames(1);
    }

    // A death takes two calls in this order: the reduction first, then the check that decides
    // between a new life and the end.
    void Die()
    {
        lives->Lives_Reduce(1);
        lives->LivesCheck();
    }

    // Each active indicator adds one, so this gives how many are lit but not which ones.
    int Shown() const
    {
        int shown = 0;
        for (const Ref<Object>& indicator : lives->lifeIndicators)
            shown += indicator->IsActive();
        return shown;
    }

    Ref<vLives> lives;
};

TEST(Lives, TheLastLifeIsSpentAtTheReviveOrAtTheDeath)
{
    // With one life, UseOnRevive turns the first death into a revival that leaves 0 lives, and
    // only the second death reports zero lives. UseOnDie has nothing left at the first death, so
    // it reports at once and never revives.
    const struct {
        std::string_view use;
        int livesAfterFirst, revivals, spentAtFirst;
    } cases[] = {{"UseOnRevive", 0, 1, 0}, {"UseOnDie", 0, 0, 1}};
    for (const auto& [use, livesAfterFirst, revivals, spentAtFirst] : cases) {
        SCOPED_TRACE(use);
        LivesTest scene;
        scene.Play(fmt::format("startLives: 1, lifeUse: {}", use));
        scene.Die();
        EXPECT_EQ(scene.lives->curLives, livesAfterFirst);
        EXPECT_EQ(scene.Shown(), 0);
        EXPECT_EQ(CountOf("revived"), revivals);
        EXPECT_EQ(CountOf("spent"), spentAtFirst);
        scene.Die();
        // The second death adds one more report in both cases: 0 + 1 = 1 for UseOnRevive and 1 + 1
        // = 2 for UseOnDie.
        EXPECT_EQ(CountOf("spent"), 1 + spentAtFirst);
        EXPECT_EQ(CountOf("revived"), revivals);
    }
}

TEST(Lives, IndicatorsShowTheCountAfterEveryChange)
{
    LivesTest scene;
    scene.Play("startLives: 3, lifeUse: UseOnDie");
    // The steps build on one another and cross both limits: 3 - 5 stops at 0, 0 + 2 gives 2, 2 + 5
    // stops at the maximum of 3, and 3 - 2 gives 1.
    const struct {
        void (vLives::*change)(int);
        int amount, lives;
    } steps[] = {
        {&vLives::Lives_Reduce, 5, 0},
        {&vLives::Lives_Add, 2, 2},
        {&vLives::Lives_Add, 5, 3},
        {&vLives::Lives_Reduce, 2, 1},
    };
    for (const auto& [change, amount, lives] : steps) {
        ((*scene.lives).*change)(amount);
        EXPECT_EQ(scene.lives->curLives, lives);
        EXPECT_EQ(scene.Shown(), lives);
        // The number of lit indicators does not say which are lit; this pins the first one as lit
        // whenever a life is left.
        EXPECT_TRUE(scene.lives->lifeIndicators[0]->IsActive() == (lives > 0));
    }
    // Events count calls, not lives: two additions of 2 and 5 give 2, and the capped ones count as
    // well.
    EXPECT_EQ(CountOf("added"), 2);
    EXPECT_EQ(CountOf("reduced"), 2);
    scene.lives->Lives_Reset();
    EXPECT_EQ(scene.Shown(), 3);
}

TEST(Lives, ALoadShowsOneIndicatorForEachSavedLife)
{
    // Two lives at the start; nothing saved leaves them.
    for (const auto& [saved, shown] : {std::pair{1, 1}, {3, 3}, {0, 0}, {-1, 2}}) {
        // A saved 0 is a real value and clears the indicators, whereas -1 means no saved lives, so
        // the 2 from the start settings stay.
        SCOPED_TRACE(saved);
        LivesTest scene;
        const std::string file = fmt::format(R"({{"ruvoPlayerData": {{"lives": {}}}}})", saved);
        // The file has to exist before the scene loads, because the save manager in it reads its
        // data at the start.
        ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", file));
        scene.Play(
            "startLives: 2",
            "{name: Save, components: {Ruvo_Save: {useStartLoad: true, ruvoDataName: main, integDataName: extra}}}");
        // The load is not finished within the first frame's run, so some time passes before the
        // count is compared.
        scene.RunSeconds(0.1);
        EXPECT_EQ(scene.lives->curLives, saved < 0 ? 2 : saved);
        EXPECT_EQ(scene.Shown(), shown);
        EXPECT_EQ(scene.lives->lifeIndicators[0]->IsActive(), shown > 0);
    }
}

TEST(Lives, TheCheckSpeaksAtOnceAndTheNewLifeComesAfterItsWait)
{
    LivesTest scene;
    scene.Play("startLives: 3, useNewLifeBuff: true, inputWait: 0.5, newLifeWait: 1, newLifeDetect: Manual");
    scene.Die();
    EXPECT_EQ(CountOf("checked"), 1);
    // The check has already fired here, but input stays off until the input wait of 0.5 seconds is
    // over; 0.6 seconds later it is on.
    EXPECT_FALSE(scene.lives->detInput);
    scene.RunSeconds(0.6);
    EXPECT_EQ(CountOf("armed"), 1);
    EXPECT_TRUE(scene.lives->detInput);
    // The reduction waits for the new life.
    EXPECT_EQ(scene.lives->curLives, 3);
    // With manual detection the test itself asks for the new life, and only this call takes the
    // count from 3 to 2.
    scene.lives->Player_NewLife();
    EXPECT_EQ(scene.lives->curLives, 2);
    EXPECT_EQ(scene.Shown(), 2);
}

TEST(Rebirth, HidesThePlayerAndBringsItBackInItsOrder)
{
    struct Moment {
        double time;
        bool shown;
        int middles, ends;
    };
    // With hiding, the waits add up: hidden at 0.2, middle event at 0.2 + 0.3 = 0.5, shown at 0.7
    // and finished at 0.9. Without it only the birth wait of 0.3 counts, so by 0.45 both later
    // events have fired and the player was never hidden. The sample times lie between these
    // points.
    const struct {
        bool hides;
        std::vector<Moment> moments;
    } cases[] = {
        {true, {{0.1, true, 0, 0}, {0.35, false, 0, 0}, {0.6, false, 1, 0}, {0.8, true, 1, 0}, {1.1, true, 1, 1}}},
        {false, {{0.2, true, 0, 0}, {0.45, true, 1, 1}, {1.1, true, 1, 1}}},
    };
    for (const auto& [hides, moments] : cases) {
        SCOPED_TRACE(hides);
        TestScene scene;
        for (const char* counter : Counters)
            scene.Provide(counter, "{type: IntValue}");
        scene.Load(fmt::format(R"(
- {{name: Player}}
- name: Rebirth
  components:
    vRebirth:
      {{hideBeforeBirth: {}, useHideWait: true, hideWait: 0.2, birthWait: 0.3, birthShowWait: 0.2, bodyShowWait: 0.2,
       curPlayer: /Player, events: {{preBirthEvent: [[!asset before, IntValue.Add, 1]],
       midBirthEvent: [[!asset middle, IntValue.Add, 1]], onBirthEvent: [[!asset after, IntValue.Add, 1]]}}}}
)",
                               hides));
        scene.RunFrames(1);
        vRebirth::instance->Player_Birth();
        // The first event fires within the call, before any time has run.
        EXPECT_EQ(CountOf("before"), 1);
        double now = 0;
        for (const auto& [time, shown, middles, ends] : moments) {
            // Moments are measured from the birth, so only the difference to the previous one is
            // run.
            scene.RunSeconds(time - now);
            now = time;
            EXPECT_EQ(scene.At("/Player")->IsActive(), shown) << time;
            EXPECT_EQ(CountOf("middle"), middles) << time;
            EXPECT_EQ(CountOf("after"), ends) << time;
        }
    }
}

TEST(EasyReset, ShowsItsObjectsCountedFromZero)
{
    TestScene scene;
    scene.Load(R"(
- {name: First, active: false}
- {name: Second, active: false}
- {name: Reset, components: {vEasyReset: {resetObjs: [/First, /Second]}, vEasyReset_Con: {}}}
)");
    scene.RunFrames(1);
    vEasyReset_Con& remote = *scene.At<vEasyReset_Con>("/Reset");
    remote.Reset_Obj(0);
    // Indexes start at zero, so with two objects 2 is past the end: the call is ignored and the
    // second object stays hidden.
    remote.Reset_Obj(2);
    EXPECT_TRUE(scene.At("/First")->IsActive());
    EXPECT_FALSE(scene.At("/Second")->IsActive());
    remote.ResetAll();
    EXPECT_TRUE(scene.At("/Second")->IsActive());
}

}  // namespace
}  // namespace Quorvath
