/*
 * Plays short scenes through the components that surround a WaveSpawner: managers that chain waves
 * and levels, and helpers that escalate, repeat or trigger single items. Wave and Waves write the
 * YAML, and LevelScene provides the assets, loads the world and runs one frame. From there a
 * typical test lets time pass with RunSeconds, kills wolves with KillBelow so that elimination
 * items complete, and reads the component's fields. Events are counted through IntValue assets
 * that the handlers raise.
 */
#include <fmt/format.h>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_source.h"
#include "platform/content/library.h"
#include "platform/kits/values/shared_values.h"
#include "platform/ui/text.h"
#include "spawner/areas/spawner_scene.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/waves/level_manager.h"
#include "spawner/waves/wave_escalation.h"
#include "spawner/waves/wave_item_complete_listener.h"
#include "spawner/waves/wave_item_repeat_conditional.h"
#include "spawner/waves/wave_manager.h"
#include "spawner/waves/wave_spawner.h"

namespace Quorvath {
namespace {

/// One wave object at the given indentation, whose single item spawns `quota` wolves at once and completes when they
/// are all killed; `fields` are more of its fields, each a line.
std::string Wave(std::string_view name, int indent, std::string_view fields = "", int quota = 1)
{
    // The indentation has to match the depth of the caller's list: 4 under a top-level object's
    // `children`, 8 one level further down.
    const std::string pad(static_cast<std::size_t>(indent), ' ');
    // Doubled braces come out of fmt as single ones. The quota fills both ends of minMaxSpawns, so
    // the drawn number is fixed.
    std::string wave = fmt::format(R"(
{0}- name: {1}
{0}  components:
{0}    WaveSpawner:
{0}      _waveItems:
{0}        - {{itemName: {1}, spawningTriggerMethod: Auto, clusterRange: 0, minMaxSpawns: [{2}, {2}],
{0}           completeType: EliminationKill, spawnInfoData: {{prefab: !asset templates/wolf, probability: 100}}}})",
                                   pad, name, quota);
    // Six spaces past the pad is the column of `_waveItems`, so the field lands on the WaveSpawner
    // and not on its item.
    if (!fields.empty())
        wave.append("\n").append(pad).append("      ").append(fields);
    return wave;
}

/// A wave object named "Waves" whose items spawn wolves; each item is given by its own fields, and `more` is the rest
/// of the scene.
std::string Waves(std::initializer_list<std::string_view> items, std::string_view more = "")
{
    std::string waves = "\n- name: Waves\n  components:\n    WaveSpawner:\n      _waveItems:";
    for (std::string_view item : items)
        waves.append(fmt::format("\n        - {{{}, clusterRange: 0, spawnInfoData: {{prefab: !asset templates/wolf, "
                                 "probability: 100}}}}",
                                 item));
    // The indentation of `more` decides what it is: four spaces make it another component of
    // Waves, while a line starting with "- name" adds a separate object.
    return waves.append("\n").append(more);
}

// Assets and templates are provided before LoadWorld because the scene text refers to them by
// path. The single frame afterwards lets the components take their first update before a test
// looks at them.
struct LevelScene : SpawnerScene {
    explicit LevelScene(const std::string& objects)
    {
        Provide("templates/rock", "{name: Rock}");
        Provide("assets/started", "type: IntValue\n");
        Provide("assets/completed", "type: IntValue\n");
        LoadWorld(objects);
        RunFrames(1);
    }

    // Reads the counter through LoadAsset, which works because the loaded asset is the same one
    // that the scene's event handlers change.
    int Count(std::string_view asset) const
    {
        return LoadAsset<IntValue>(std::string("assets/") + std::string(asset))->value;
    }
};

TEST(SpawnerWaveManager, EachCompletedWaveSwitchesOnTheNext)
{
    LevelScene scene("- name: Level\n  components: {WaveManager: {_waves: [/Level/A, /Level/B, /Level/C]}}\n"
                     "  children:" +
                     Wave("A", 4) + Wave("B", 4) + Wave("C", 4) + "\n");
    const Ref<WaveManager> level = scene.At<WaveManager>("/Level");
    // The wait at the top of a round gives the manager time to switch on the wave that follows the
    // one killed at the end of the round before.
    for (const char* wave : {"A", "B", "C"}) {
        scene.RunSeconds(0.2);
        const std::string path = std::string("/Level/") + wave;
        EXPECT_TRUE(scene.At(path)->IsActive()) << wave;
        EXPECT_EQ(scene.SpawnsBelow(path).size(), 1u) << wave;
        scene.KillBelow(path);
    }
    // The index ends at 3, one past the last valid index 2, and equals the number of waves.
    scene.RunSeconds(0.2);
    EXPECT_EQ(level->_currentWaveIndex, 3) << "past the last wave nothing more comes";
    EXPECT_EQ(level->GetWavesCount(), 3);
    EXPECT_TRUE(scene.At("/Level/A")->IsActive()) << "a completed wave stays switched on";
}

TEST(SpawnerWaveManager, TheWaveNumberCountsRepeatsWhenTheyAccumulate)
{
    LevelScene scene("- name: Level\n  components: {WaveManager: {_waves: [/Level/A, /Level/B]}}\n  children:" +
                     Wave("A", 4, "_repeatWave: true") + Wave("B", 4, "_repeatWave: true") + "\n");
    const Ref<WaveManager> level = scene.At<WaveManager>("/Level");
    // The state is set by hand, with no wave played. A with 2 repeats counts as 3 runs, and B in
    // its first repeat is at run 2, so the number is 3 + 2 = 5.
    scene.At<WaveSpawner>("/Level/A")->_currentRepeat = 2;
    scene.At<WaveSpawner>("/Level/B")->_currentRepeat = 1;
    level->_currentWaveIndex = 1;
    EXPECT_EQ(level->WaveNumber(), 5);
    // Without accumulation the number is just the index plus one: 1 + 1 = 2.
    level->_accumulateWaveRepeats = false;
    EXPECT_EQ(level->WaveNumber(), 2);
}

TEST(SpawnerLevelManager, StartsItsLevelsByIndexAndFiresOnlyForTheOneStarted)
{
    // With _autoStart off no level runs until StartLevel is called, which leaves room to call
    // CompleteLevel first. Each handler entry names an asset, a method and its argument.
    LevelScene scene(R"(
- name: Game
  components:
    LevelManager:
      _autoStart: false
      _levels: [/Game/One, /Game/Two]
      _onLevelStartedEventHandler: [[!asset assets/started, IntValue.Add, 1]]
      _onLevelCompleteEventHandler: [[!asset assets/completed, IntValue.Add, 1]]
  children:
    - name: One
      components: {WaveManager: {_waves: [/Game/One/A]}}
      children:)" + Wave("A", 8) +
                     R"(
    - {name: Two, components: {WaveManager: {}}}
)");
    const Ref<LevelManager> game = scene.At<LevelManager>("/Game");
    EXPECT_FALSE(scene.At("/Game/One")->IsActive());
    // Called before any StartLevel, this must not fire the event. The later count of 1 relies on
    // it too.
    game->CompleteLevel();
    EXPECT_EQ(scene.Count("completed"), 0) << "no level has started";

    game->StartLevel(0);
    scene.RunSeconds(0.2);
    EXPECT_EQ(scene.Count("started"), 1);
    EXPECT_EQ(scene.SpawnsBelow("/Game/One/A").size(), 1u) << "the level's wave manager starts its first wave";
    // The first call moves from level 0 to 1, and the second stays at 1 because there are two
    // levels.
    game->NextLevel();
    game->NextLevel();
    EXPECT_EQ(game->_currentLevelIndex, 1) << "no level past the last";
    EXPECT_TRUE(scene.At("/Game/One")->IsActive());
    // Sound and mixer group are set before CompleteLevel, which plays them.
    game->_onLevelCompleteSound = {.clip = MakeAsset<AudioClip>(), .volume = 0.25f, .is3D = false};
    game->_outputAudioMixerGroup = MakeAsset<MixerGroup>();
    game->CompleteLevel();
    EXPECT_EQ(scene.Count("completed"), 1);
    // The level's sound plays as its designer set it, through the level's mixer group.
    const EldrithGlobal& services = *EldrithGlobal::Instance;
    // The index has already moved on from the source just used, so that source is found at index -
    // 1.
    const AudioSource& played = *services._audioSources[static_cast<std::size_t>(services._audioSourceIndex - 1)];
    EXPECT_EQ(played.clip, game->_onLevelCompleteSound.clip);
    EXPECT_EQ(played.volume, 0.25f);
    EXPECT_EQ(played.outputGroup, game->_outputAudioMixerGroup);
}

TEST(SpawnerWaveEscalation, GrowsTheQuotasAndSwitchesOnItemsAsTheWaveKeepsCompleting)
{
    // Item 0 is on from the start with a quota of 2 to 4. Items 1 and 2 are off and wait to be
    // switched on, one for every three completions.
    LevelScene scene(R"(
- name: Waves
  components:
    WaveSpawner:
      _waveItems: [{minMaxSpawns: [2, 4]}, {minMaxSpawns: [3, 3], disable: true}, {disable: true}]
    WaveEscalation: {_daysToEnable: 3, _escalatePercentage: 50}
)");
    const Ref<WaveSpawner> waves = scene.At<WaveSpawner>("/Waves");
    const Ref<WaveEscalation> escalation = scene.At<WaveEscalation>("/Waves");
    // Growth is half the value plus 0.5, cut to a whole number, applied to both ends of the range.
    // From {3, 6} that is 3 + trunc(2) = 5 and 6 + trunc(3.5) = 9. Item 1 comes on at day 3 and
    // item 2 at day 6.
    const struct {
        Vec2 first;
        bool secondEnabled;
        bool thirdEnabled;
    } days[] = {
        {{3, 6}, false, false},  // 2 + trunc(1.5), 4 + trunc(2.5)
        {{5, 9}, false, false},  {{8, 14}, true, false}, {{12, 21}, true, false},
        {{18, 32}, true, false}, {{27, 48}, true, true},
    };
    for (const auto& [first, secondEnabled, thirdEnabled] : days) {
        // Called directly in place of a finished wave, so one call stands for one day and no
        // wolves are needed.
        escalation->OnWaveCompleted();
        EXPECT_EQ(waves->_waveItems[0].minMaxSpawns, first) << escalation->_dayCount;
        EXPECT_EQ(!waves->_waveItems[1].disable, secondEnabled) << escalation->_dayCount;
        EXPECT_EQ(!waves->_waveItems[2].disable, thirdEnabled) << escalation->_dayCount;
    }
    // Item 1 comes on at day 3 still at 3, then grows on days 4 to 6: 3, 5, 8, 12. Growing on day
    // 3 as well would have given 18.
    EXPECT_EQ(waves->_waveItems[1].minMaxSpawns, Vec2(12, 12)) << "an item grows only while it is switched on";
}

TEST(SpawnerWaveItemCompleteListener, StartsItsItemOnceAllItsItemsHaveCompleted)
{
    // A starts by itself, B waits for a manual trigger, and C would fire on its own but may not
    // start until the listener allows it.
    LevelScene scene(
        Waves({"itemName: A, spawningTriggerMethod: Auto, completeType: EliminationKill",
               "itemName: B, spawningTriggerMethod: Manual, startType: Manual, completeType: EliminationKill",
               "itemName: C, spawningTriggerMethod: Auto, startType: Manual"},
              "    WaveItemCompleteListener: {_waveItemsToComplete: [A, B], _waveItemToTrigger: C}\n"));
    const Ref<WaveSpawner> waves = scene.At<WaveSpawner>("/Waves");
    const Ref<WaveItemCompleteListener> listener = scene.At<WaveItemCompleteListener>("/Waves");
    scene.RunSeconds(0.2);
    // This completes A alone. With B still open the listener must keep C from starting.
    scene.KillBelow("/Waves");
    scene.RunSeconds(0.2);
    EXPECT_TRUE(waves->_waveItems[0].completed);
    EXPECT_FALSE(listener->_allComplete);
    EXPECT_FALSE(waves->_waveItems[2].canStart);

    // Starts B by name, and killing its wolves completes the second of the two items the listener
    // waits for.
    waves->PerformWaveTrigger("B");
    scene.RunSeconds(0.2);
    scene.KillBelow("/Waves");
    scene.RunSeconds(0.2);
    EXPECT_TRUE(waves->_waveItems[2].started) << "allowed to start, C's own trigger fires at once";
    EXPECT_TRUE(waves->WaveCompleted());
    // Since the flag is false again by now, C having started is what shows that the listener
    // fired.
    EXPECT_FALSE(listener->_allComplete) << "the wave's completion sets the table back";
}

TEST(SpawnerWaveItemRepeatConditional, OnlyTheExtrasPlacedRaiseTheQuotaOfAnEliminationPass)
{
    // The wolf case gets both of its extras. The rock is a bare object without components, and its
    // case expects none to be counted.
    const struct {
        const char* prefab;
        int extras;
    } cases[] = {{"templates/wolf", 2}, {"templates/rock", 0}};
    for (const auto& [prefab, extras] : cases) {
        // The one open placeholder is the conditional's _prefab, so the item itself spawns wolves
        // in both cases.
        LevelScene scene(fmt::format(R"(
- {{name: Den, position: [4, 0, 0]}}
- name: Waves
  components:
    WaveSpawner:
      _waveItems:
        - {{itemName: Pack, spawningTriggerMethod: Auto, clusterRange: 0, numberOfRepeats: 2,
           completeType: EliminationKill, spawnInfoData: {{prefab: !asset templates/wolf, probability: 100}}}}
    WaveItemRepeatConditional:
      {{_waveItemName: Pack, _repeatInterval: 1, _prefab: !asset {}, _quantity: 2, _spawnOrigin: /Den}}
)",
                                     prefab));
        const Ref<WaveSpawner> waves = scene.At<WaveSpawner>("/Waves");
        // Two repeats make three passes. Two are played and killed here, which leaves the third,
        // with its extras, to be looked at alive.
        for (int pass = 0; pass < 2; ++pass) {
            scene.RunSeconds(0.2);
            scene.KillBelow("/Waves");
        }
        scene.RunSeconds(0.2);
        EXPECT_EQ(waves->_waveItems[0].spawnTracker.quota, 1 + extras) << prefab << ": the third pass has its extras";
        // The extras originate at /Den but are still counted below /Waves, so KillBelow reaches
        // them as well.
        EXPECT_EQ(static_cast<int>(scene.SpawnsBelow("/Waves").size()), 1 + extras) << prefab;
        scene.KillBelow("/Waves");
        scene.RunSeconds(0.2);
        // If the quota had been raised to 3 in the rock case, the one wolf's death could not have
        // finished the pass.
        EXPECT_TRUE(waves->WaveCompleted()) << prefab << ": the pass does not wait for extras that never came";
    }
}

TEST(SpawnerActivateWaveTrigger, FiresItsItemOnceWhenThePlayerWalksInAfterTheWaveHasStarted)
{
    // Lookout's wolf is left alive, so its item stays open and the wave is running but unfinished
    // when the player arrives.
    LevelScene scene(
        Waves({"itemName: Lookout, spawningTriggerMethod: Auto, completeType: EliminationKill",
               "itemName: Ambush, spawningTriggerMethod: Manual, minMaxSpawns: [2, 2]"},
              "- name: Gate\n  position: [0, 0, 20]\n  components:\n"
              "    ActivateWaveTrigger: {_waveSpawner: /Waves, _waveItemName: Ambush, _triggerRadius: 2}\n"));
    const Ref<WaveSpawner> waves = scene.At<WaveSpawner>("/Waves");
    scene.RunSeconds(0.2);
    // The trigger is meant to act on a started wave, so the rest would prove nothing if this did
    // not hold.
    ASSERT_TRUE(waves->WaveStarted());
    // Straight onto the gate in x and z, well inside its radius of 2.
    scene.Player()->SetPosition({0, 1, 20});
    scene.RunSeconds(0.2);
    EXPECT_TRUE(waves->_waveItems[1].started);
    // One wolf from Lookout and two from Ambush.
    EXPECT_EQ(scene.SpawnsBelow("/Waves").size(), 3u);

    // The player leaves, time passes, and the wave is reset before the return. The second arrival
    // is then a fresh entry into a restarted wave, and still nothing fires.
    scene.Player()->SetPosition({150, 1, 150});
    scene.RunSeconds(0.2);
    waves->ResetWave(true);
    scene.Player()->SetPosition({0, 1, 20});
    scene.RunSeconds(0.2);
    EXPECT_FALSE(waves->_waveItems[1].started) << "it fires once a scene";
}

}  // namespace
}  // namespace Quorvath
