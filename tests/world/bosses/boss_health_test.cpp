/*
 * Checks the boss panel and the battle music in small scenes written as YAML. The panel tests
 * choose a boss by slot, start its health, bring damage or a death, and then read the bar, the
 * flags and which objects are active. Slots count from 1 while `bosses` counts from 0, so slot 1
 * is `bosses[0]`, and slot 0 stands for no boss. A load test writes the save file before the scene
 * starts, and the music test switches between two sources.
 */
#include "world/bosses/boss_health.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/ui/slider.h"
#include "support/test_scene.h"
#include "world/bosses/battle_music.h"

namespace Quorvath {
namespace {

/// A duel, a mob of four that share `curHealth`, and a stranger who is in no fight; each boss leaves a crown and a
/// chest.
constexpr std::string_view Arena = R"(
- {name: Duelist, components: {MeleeAi: {maxHealth: 100}}}
- {name: Stranger, components: {MeleeAi: {maxHealth: 100}}}
- {name: Mob 1, components: {MeleeAi: {maxHealth: 10}}}
- {name: Mob 2, components: {MeleeAi: {maxHealth: 10}}}
- {name: Mob 3, components: {MeleeAi: {maxHealth: 10}}}
- {name: Mob 4, components: {MeleeAi: {maxHealth: 10}}}
- {name: Crown 1, active: false}
- {name: Chest 1, active: false}
- {name: Crown 2}
- {name: Chest 2}
- name: Panel
  components:
    vBossHealth:
      createInstance: true
      holder: Bars
      damageHideWait: 1
      bosses:
        - aiConts: [/Duelist]
          healthHolders: [Bars/1]
          healthSliders: [Bars/1]
          bossDamages: [Bars/1/Hit]
          showDamage: true
          showObjectOnDead: true
          delayObjectShow: true
          showObjectWait: 0.5
          objectToShow: /Crown 1
          dropItem: true
          itemToDrop: /Chest 1
        - bossType: Mob
          aiConts: [/Mob 1, /Mob 2, /Mob 3, /Mob 4]
          healthHolders: [Bars/1]
          healthSliders: [Bars/1]
          showObjectOnDead: true
          objectToShow: /Crown 2
          dropItem: true
          itemToDrop: /Chest 2
    Ruvo_Save: {useStartLoad: true, ruvoDataName: main, integDataName: extra}
  children:
    - {name: Bars, children: [{name: "1", components: {Slider: {}}, children: [{name: Hit, components: {Text: {}}}]}]}
)";

class ArenaScene : public TestScene {
public:
    ArenaScene()
    {
        Load(Arena);
        // The panel is part of the arena, so the instance can be read only after the load.
        panel = vBossHealth::instance;
        RunFrames(2);
    }

    // The bar holds the health itself, not a fraction: a duelist at full health reads 100.
    float Bar() const { return At<Slider>("/Panel/Bars/1")->Value(); }
    bool Shown(std::string_view path) const { return At(path)->IsActive(); }

    Ref<vBossHealth> panel;
};

TEST(BossHealth, ASingleBossDiesAtZeroAndEveryFurtherHitFiresAgain)
{
    ArenaScene scene;
    vBossHealth& panel = *scene.panel;
    int deaths = 0;
    panel.bosses[0].deathEvent.Add(&panel, [&] { ++deaths; });
    // The slot comes before the start of the health, which takes its maximum from the boss chosen
    // here.
    panel.BossSlot_Set(1);
    panel.BossHealth_Init();
    EXPECT_TRUE(scene.Shown("/Panel/Bars"));
    EXPECT_EQ(scene.Bar(), 100);

    const Ref<MeleeAi> duelist = scene.At<MeleeAi>("/Duelist");
    for (const auto& [hit, left] : {std::pair{30.0f, 70.0f}, {30.0f, 40.0f}}) {
        panel.Damage_Update(duelist, {.value = hit});
        EXPECT_EQ(scene.Bar(), left);
    }
    // The stranger belongs to no boss, yet his damage is taken from the chosen one: 40 - 5 = 35.
    panel.Damage_Update(scene.At<MeleeAi>("/Stranger"), {.value = 5});
    EXPECT_EQ(scene.Bar(), 35);
    // A hit of 40 on the remaining 35 ends at 0 and not at -5, and the death hides the bars.
    panel.Damage_Update(duelist, {.value = 40});
    EXPECT_EQ(scene.Bar(), 0);
    EXPECT_FALSE(scene.Shown("/Panel/Bars"));
    EXPECT_FALSE(scene.Shown("/Panel/Bars/1"));
    EXPECT_TRUE(panel.bosses[0].isDead);
    EXPECT_EQ(deaths, 1);
    // Death does not silence the event: a further hit raises the count from 1 to 2, so a listener
    // must cope with being called again.
    panel.Damage_Update(duelist, {.value = 1});
    EXPECT_EQ(deaths, 2);
}

TEST(BossHealth, AMobSharesOnePoolAndAResetSendsAllButTheFirstAway)
{
    ArenaScene scene;
    vBossHealth& panel = *scene.panel;
    panel.BossSlot_Set(2);
    // The custom value is set before the health starts and takes the place of the fighters' own
    // maximum of 10 each.
    panel.HealthCustom_Set(300);
    panel.BossHealth_Init();
    EXPECT_EQ(scene.Bar(), 300);
    // Taking 500 from 300 stops at 0 and counts as the death of the whole mob, though no single
    // fighter was hit.
    panel.HealthCustom_Reduce(500);
    EXPECT_EQ(panel.curHealth, 0);
    EXPECT_EQ(scene.Bar(), 0);
    EXPECT_FALSE(scene.Shown("/Panel/Bars"));
    EXPECT_TRUE(panel.bosses[1].isDead);

    panel.Boss_Reset();
    // Ten frames pass before the result of the reset is read.
    scene.RunSeconds(0.2);
    EXPECT_EQ(panel.curSlot, 0);
    EXPECT_TRUE(scene.Shown("/Mob 1"));
    for (const std::string_view mob : {"/Mob 2", "/Mob 3", "/Mob 4"})
        EXPECT_FALSE(scene.Shown(mob)) << mob;
    // Without a boss the reset does nothing.
    scene.At("/Mob 2")->SetActive(true);
    panel.Boss_Reset();
    // The same wait as after the first reset, so a fighter sent away late would still be noticed.
    scene.RunSeconds(0.2);
    EXPECT_TRUE(scene.Shown("/Mob 2"));
}

TEST(BossHealth, ADeathRevealsTheCrownAfterItsWaitAndFlagsTheChest)
{
    ArenaScene scene;
    vBossHealth& panel = *scene.panel;
    panel.BossSlot_Set(1);
    // The death is reported directly, without any damage.
    panel.BossDeath_IsDead(true);
    // Both flags are set at once, but neither object is visible yet: the crown waits 0.5 s and the
    // chest waits for a drop check.
    EXPECT_TRUE(panel.bosses[0].objectActive);
    EXPECT_TRUE(panel.bosses[0].dropItemActive);
    EXPECT_FALSE(scene.Shown("/Crown 1"));
    EXPECT_FALSE(scene.Shown("/Chest 1"));
    // This is 30 frames, just past the crown's wait of 0.5 s.
    scene.RunSeconds(0.6);
    EXPECT_TRUE(scene.Shown("/Crown 1"));
    // The drop check brings the chest in line with its flag; its argument is a slot, so 1 means
    // the duelist.
    panel.Boss_DropCheck(1);
    EXPECT_TRUE(scene.Shown("/Chest 1"));
    // Clearing the flags comes first, and the check after it then hides the chest again.
    panel.Bosses_DropState(false);
    panel.Bosses_DropCheck();
    EXPECT_FALSE(scene.Shown("/Chest 1"));
}

TEST(BossHealth, ALoadPutsTheBossesAndTheirRewardsBack)
{
    // Crown 1 and Chest 1 start hidden while Crown 2 and Chest 2 start visible, so the cases show
    // that a load both reveals and hides. In the first, the dead duelist is gone and his crown
    // stands, but his chest stays hidden because its flag is false.
    const struct {
        std::string_view saved;
        bool duelist, crown1, chest1, mob1, mob2, crown2, chest2;
    } cases[] = {
        {R"([{"isDead": true, "objectActive": true, "dropItemActive": false}, {"isDead": false}])", false, true, false,
         true, false, false, false},
        // A living boss shows no reward, and the mob that the save lacks starts again from its first fighter.
        {R"([{"isDead": false, "objectActive": true, "dropItemActive": true}])", true, false, false, true, false, false,
         false},
    };
    for (const auto& [saved, duelist, crown1, chest1, mob1, mob2, crown2, chest2] : cases) {
        SCOPED_TRACE(saved);
        TestScene scene;
        // The file must exist before the arena loads, since the save component reads it at the
        // start. Its name matches `ruvoDataName`.
        ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main",
                                     fmt::format(R"({{"ruvoBossData": {{"bosses": {}}}}})", saved)));
        scene.Load(Arena);
        scene.RunSeconds(0.1);
        const struct {
            std::string_view path;
            bool shown;
        } expected[] = {{"/Duelist", duelist}, {"/Crown 1", crown1}, {"/Chest 1", chest1}, {"/Mob 1", mob1},
                        {"/Mob 2", mob2},      {"/Crown 2", crown2}, {"/Chest 2", chest2}};
        for (const auto& [path, shown] : expected)
            EXPECT_EQ(scene.At(path)->IsActive(), shown) << path;
    }
}

TEST(BattleMusic, ResumesTheMusicOnlyAfterTheBattleTrack)
{
    TestScene scene;
    scene.Load(R"(
- {name: Music, components: {AudioSource: {clip: {length: 60}}}}
- {name: Battle, components: {AudioSource: {clip: {length: 60}}}}
- {name: Sound, components: {BattleMusic: {musicSource: /Music, battleSource: /Battle}, BattleMusic_Con: {}}}
)");
    scene.RunFrames(1);
    AudioSource& music = *scene.At<AudioSource>("/Music");
    AudioSource& battle = *scene.At<AudioSource>("/Battle");
    BattleMusic_Con& remote = *scene.At<BattleMusic_Con>("/Sound");
    music.Play();
    remote.BattleMusic_State(true);
    EXPECT_TRUE(music.IsPaused());
    EXPECT_TRUE(battle.IsPlaying());
    // With the battle track stopped by hand, ending the battle leaves the music paused.
    battle.Stop();
    remote.BattleMusic_State(false);
    EXPECT_TRUE(music.IsPaused());
    // Now the track is playing when the battle ends, so it is stopped and the music resumes.
    battle.Play();
    remote.BattleMusic_State(false);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(battle.IsPlaying());
}

}  // namespace
}  // namespace Quorvath
