/*
 * Drives the settings menu through its own controls and through save files, and checks what
 * reaches the audio source, the camera states and the render quality. A control's value runs
 * through its listeners into the menu, which applies it, and the saved settings are applied again
 * when a scene starts. SettingsScene separates a restart of the program from a mere scene load,
 * because settings have to survive both.
 */
#include "menus/settings/settings_menu.h"

#include "platform/audio/audio_source.h"
#include "platform/core/files.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/render/quality.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "save/manager/ruvo_save.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

// Invert, Music, Quality and Edges each call two operations of the menu in order: the one that
// applies the value, then the check of whether its group still stands at the defaults. Mode and
// Size have no listeners of their own.
constexpr std::string_view Controls = R"(
- {name: Speaker, components: {AudioSource: {}}}
- name: Invert
  components:
    Dropdown:
      options: [Normal, Inverted]
      onValueChanged: [[/Menu, SettingsMenu.CameraAxis_Y], [/Menu, SettingsMenu.DefaultCheck_Gameplay]]
- name: Music
  components:
    Slider: {onValueChanged: [[/Menu, SettingsMenu.Volume_Music], [/Menu, SettingsMenu.DefaultCheck_SoundDisp]]}
- name: Quality
  components:
    Dropdown: {onValueChanged: [[/Menu, SettingsMenu.Graphics_Quality], [/Menu, SettingsMenu.DefaultCheck_Graphics]]}
- {name: Mode, components: {Dropdown: {options: [Full, Window]}}}
- {name: Size, components: {Dropdown: {}}}
- name: Edges
  components:
    Dropdown:
      options: [None, 2x, 4x, 8x]
      onValueChanged: [[/Menu, SettingsMenu.GraphicsAdv_AntiAliasing], [/Menu, SettingsMenu.DefaultAdvCheck_Graphics]]
- name: Menu
  components:
    Ruvo_Save: {createInstance: true, useStartLoad: true, ruvoDataName: main, integDataName: extra}
    SettingsMenu:
      createInstance: true
      autoStart: true
      delayStart: true
      startWait: 0.1
      resNQual: AutoSet
      mechanics: {cameraStateList: !asset views}
      menu_Settings:
        audioSources: {music: /Speaker}
        sliders: {music: /Music}
        dropDowns: {camY: /Invert, quality: /Quality, screenMode: /Mode, resolution: /Size}
      menu_Advanced: {dropDowns: {antiAliasing: /Edges}}
)";

class SettingsScene : public TestScene {
public:
    // The views are provided afresh with a sensitivity of 3 after the restart. An inverted value
    // seen afterwards must therefore come from the saved settings and not from a changed asset
    // left in memory.
    void Launch()
    {
        Restart();
        Provide("views", "{type: CameraStateList, states: [{yMouseSensitivity: 3}]}");
        Enter();
    }

    void Enter()
    {
        // The menu waits 0.1 seconds before it starts, so 0.2 seconds leave it time to apply the
        // settings.
        Load(Controls);
        RunSeconds(0.2);
    }

    float Volume() const { return At<AudioSource>("/Speaker")->volume; }
    // Reads the camera state through the menu's instance, so a scene must have been entered first.
    // A negative value means that the axis is inverted.
    static float Pitch() { return SettingsMenu::instance->mechanics.cameraStateList->states[0].yMouseSensitivity; }
};

TEST(SettingsMenu, AppliesEachGroupAgainAfterSceneLoadsAndARestart)
{
    SettingsScene scene;
    scene.Launch();
    // With nothing saved, the music stands at half and the quality at the last level.
    EXPECT_EQ(scene.Volume(), 0.5f);
    EXPECT_EQ(Quality::Get().Level(), Count(Quality::Levels()) - 1);
    // SetValue runs the listeners, so these four lines both apply the values and mark their groups
    // as changed before the save.
    scene.At<Dropdown>("/Invert")->SetValue(1);
    scene.At<Slider>("/Music")->SetValue(0.25f);
    scene.At<Dropdown>("/Quality")->SetValue(1);
    scene.At<Dropdown>("/Edges")->SetValue(2);
    SettingsMenu::instance->Settings_SaveSolo();

    for (int load = 0; load < 3; ++load) {
        // The first pass restarts the program and the other two load the scene again within the
        // same run.
        load == 0 ? scene.Launch() : scene.Enter();
        EXPECT_EQ(scene.Pitch(), -3);
        EXPECT_EQ(scene.Volume(), 0.25f);
        EXPECT_EQ(Quality::Get().Level(), 1);
        // Option 2 of the list is 4x, which stands for four samples.
        EXPECT_EQ(Quality::Get().antiAliasing, 4);
    }

    // A second start must fill the list of levels anew and not append them to those already there.
    SettingsMenu::instance->StartInit();
    EXPECT_EQ(scene.At<Dropdown>("/Quality")->options.size(), Quality::Levels().size());
    SettingsMenu::instance->Reset_Settings();
    EXPECT_EQ(scene.Pitch(), 3);
    EXPECT_EQ(scene.Volume(), 0.5f);
}

TEST(SettingsMenu, BuildsAbsentRecordsAndClampsWildValues)
{
    SettingsScene scene;
    // The file holds only the sound and graphics records, with their defaults switched off so that
    // the wild custom values count. Gameplay and the whole advanced part are absent and have to be
    // built.
    ASSERT_TRUE(Files::SafeWrite(scene.DataFolder() + "/main", R"({"ruvoSettings": {"regular": {
        "setDefaults": {"setSoundDisp_Defs": {"useDefaults": false}, "setGraphics_Defs": {"useDefaults": false}},
        "setCustom": {"setSoundDisp": {"music": 1e30}, "setGraphics": {"quality": -7, "resolution": 9999}}}}})"));
    scene.Launch();
    // 1e30 is brought down to full volume, and the quality of -7 up to level 0.
    EXPECT_EQ(scene.Volume(), 1);
    EXPECT_EQ(Quality::Get().Level(), 0);
    EXPECT_EQ(scene.Pitch(), 3);
    const Ruvo_Settings& built = SettingsMenu::instance->ruvoSave->ruvoData.ruvoSettings;
    // These are pointers, so they are asserted before the lines below read through them.
    ASSERT_TRUE(built.regular->setDefaults->setGameplay_Defs && built.regular->setCustom->setGameplay);
    EXPECT_EQ(built.regular->setDefaults->setGameplay_Defs->cameraSpeed, 8);
    ASSERT_TRUE(built.advanced && built.advanced->setAdvDefaults && built.advanced->setAdvCustom);
    ASSERT_TRUE(built.advanced->setAdvDefaults->settAdv_GraphicsDefs && built.advanced->setAdvCustom->settAdv_Graphics);
    EXPECT_EQ(built.advanced->setAdvDefaults->settAdv_GraphicsDefs->anisotropic, 2);

    // A pointer connector placed without its pointer.
    scene.Add<Settings_Con>([](Settings_Con& added) { added.autoAdd = true; });
    scene.RunFrames(1);
    // No null entry may get into the list when the connector finds no pointer to add.
    EXPECT_TRUE(SettingsMenu::instance->mechanics.joyMouseInputs.empty());
}

}  // namespace
}  // namespace Quorvath
