/*
 * Loads the gameplay, sound and display values into the controls and holds the handlers that carry
 * a changed control to its target. StartInit finds the save manager and then starts each group
 * from its defaults or its custom record. After that a handler writes the custom record and, where
 * there is one, the camera, pointer, audio source or character concerned. The default checks turn
 * what the controls show into a custom record when a group leaves its defaults.
 */
#include "menus/settings/settings_controls.h"
#include "menus/settings/settings_menu.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/ai/combat_ai.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/controls/pad_pointer.h"
#include "platform/kits/character/health/hit_particles.h"
#include "platform/kits/character/player/player_controller.h"
#include "save/manager/ruvo_save.h"
#include "world/bosses/boss_health.h"

namespace Quorvath {
namespace {

/// The states are a shared asset that outlives the scene, so the sign is set and never flipped.
void SetAxisSign(Ref<CameraStateList> list, float CameraState::*sensitivity, int choice)
{
    // Choices other than 0 and 1 leave the states as they are.
    if (!list || (choice != 0 && choice != 1))
        return;
    // A sensitivity of 3 becomes -3 for choice 1 and is still -3 if the choice is applied again;
    // choice 0 gives 3 from either.
    for (CameraState& state : list->states)
        state.*sensitivity = std::copysign(state.*sensitivity, choice == 1 ? -1.0f : 1.0f);
}

void FollowSlider(Ref<Slider> slider, float& stored, Ref<AudioSource> source)
{
    TakeValue()(slider, stored);
    // Without a slider the record keeps its value and the source its volume.
    if (slider && source)
        source->volume = stored;
}

/// A stored volume comes from a file, and may be anything.
void ApplyVolume(float stored, Ref<Slider> slider, Ref<AudioSource> source)
{
    // With a range of 0 to 1, a stored 3 plays at 1. The order of the arguments matters: a stored
    // NaN passes through std::min but loses to MinValue in std::max, and swapping the arguments of
    // std::max would let it reach the source.
    if (source)
        source->volume = slider ? std::max(slider->MinValue(), std::min(stored, slider->MaxValue())) : Clamp01(stored);
}

template <class Record>
void ApplyVolumes(const SettingsPanels::Menu_Settings& panel, const Record& record)
{
    ApplyVolume(record.music, panel.sliders.music, panel.audioSources.music);
    ApplyVolume(record.ambience, panel.sliders.ambience, panel.audioSources.ambience);
    ApplyVolume(record.soundEffects, panel.sliders.sounds, panel.audioSources.sounds);
    ApplyVolume(record.voices, panel.sliders.voices, panel.audioSources.voices);
}

void ShowBlood(Ref<Component> character, bool shown)
{
    // The flag is the reverse of the choice: locked particles mean no blood. A null character, or
    // one without HitParticles, is passed over.
    if (const auto particles = character ? character->Owner().Get<HitParticles>() : nullptr)
        particles->locked = !shown;
}

}  // namespace

void SettingsMenu::StartInit()
{
    // Comes before the first use of a group, since Records falls back to unsaved_ while ruvoSave
    // is null. Without a save manager the controls stay as the scene has them.
    if (!CatchInstance(ruvoSave)) {
        if (useDebug)
            Log::Info("Ruvo Save not found");
        return;
    }
    if (Gameplay().defaults.useDefaults)
        DefaultsSet_Gameplay();
    else
        TransferGameplay(menu_Settings, Gameplay().custom, ShowValue());
    StartSoundDisp();
    StartGraphics();
}

void SettingsMenu::StartSoundDisp()
{
    if (SoundDisp().defaults.useDefaults) {
        DefaultsSet_SoundDisp();
        // A control runs its handlers only when its value changes, so a slider already at the
        // right value would leave its source untouched. The defaults record is used because the
        // custom one has just been emptied.
        ApplyVolumes(menu_Settings, SoundDisp().defaults);
    } else {
        TransferSoundDisp(menu_Settings, SoundDisp().custom, ShowValue());
        ApplyVolumes(menu_Settings, SoundDisp().custom);
    }
}

void SettingsMenu::DefaultsSet_Gameplay()
{
    TransferGameplay(menu_Settings, Gameplay().defaults, ShowValue());
    Gameplay().ReturnToDefaults();
}

void SettingsMenu::DefaultsSet_SoundDisp()
{
    TransferSoundDisp(menu_Settings, SoundDisp().defaults, ShowValue());
    SoundDisp().ReturnToDefaults();
}

void SettingsMenu::DefaultCheck_Gameplay()
{
    // Fills the custom record from every control of the group, so changing one of them does not
    // leave the others blank. Once the group has left its defaults, further calls change nothing.
    if (Gameplay().LeaveDefaults())
        TransferGameplay(menu_Settings, Gameplay().custom, TakeValue());
}

void SettingsMenu::DefaultCheck_SoundDisp()
{
    if (!SoundDisp().LeaveDefaults())
        return;
    Settings_SoundDisp& custom = SoundDisp().custom;
    TransferSoundDisp(menu_Settings, custom, TakeValue());
    // For music and sound effects the volume of the source, if there is one, overrides the
    // slider's value. Ambience and voices keep what their sliders show.
    if (const auto music = menu_Settings.audioSources.music)
        custom.music = music->volume;
    if (const auto sounds = menu_Settings.audioSources.sounds)
        custom.soundEffects = sounds->volume;
}

void SettingsMenu::CameraAxis_X(int newInt)
{
    // The number is stored as it comes, even when SetAxisSign then ignores it.
    Gameplay().custom.camXAxis = newInt;
    SetAxisSign(mechanics.cameraStateList, &CameraState::xMouseSensitivity, newInt);
}

void SettingsMenu::CameraAxis_Y(int newInt)
{
    Gameplay().custom.camYAxis = newInt;
    SetAxisSign(mechanics.cameraStateList, &CameraState::yMouseSensitivity, newInt);
}

void SettingsMenu::CameraSpeed()
{
    TakeValue()(menu_Settings.sliders.camSpeed, Gameplay().custom.cameraSpeed);
    // The slider's value is used directly as the camera's smoothing. Without a slider, both the
    // record and the camera keep what they have.
    if (mechanics.vCam)
        TakeValue()(menu_Settings.sliders.camSpeed, mechanics.vCam->rotationSmoothing);
}

void SettingsMenu::ControllerVibration()
{
    // Only stored; no device is touched here.
    TakeValue()(menu_Settings.sliders.contVibration, Gameplay().custom.contVibration);
}

void SettingsMenu::MouseSpeed()
{
    TakeValue()(menu_Settings.sliders.mouseSpeed, Gameplay().custom.mouseSpeed);
    for (const Ref<PadPointer>& input : mechanics.joyMouseInputs) {
        // JoyInput_Add takes in no null pointer, but the list can also be changed from outside, so
        // each entry is checked.
        if (input)
            TakeValue()(menu_Settings.sliders.mouseSpeed, input->mouseSpeed);
    }
}

void SettingsMenu::JoyInput_Add(Ref<PadPointer> input)
{
    if (!input)
        return;
    // A pointer that registers late has missed earlier slider changes, so it gets the current
    // speed now. Without a slider it keeps its own.
    TakeValue()(menu_Settings.sliders.mouseSpeed, input->mouseSpeed);
    mechanics.joyMouseInputs.push_back(input);
}

void SettingsMenu::Volume_Music()
{
    FollowSlider(menu_Settings.sliders.music, SoundDisp().custom.music, menu_Settings.audioSources.music);
}

void SettingsMenu::Volume_Ambience()
{
    FollowSlider(menu_Settings.sliders.ambience, SoundDisp().custom.ambience, menu_Settings.audioSources.ambience);
}

void SettingsMenu::Volume_SoundEffects()
{
    FollowSlider(menu_Settings.sliders.sounds, SoundDisp().custom.soundEffects, menu_Settings.audioSources.sounds);
}

void SettingsMenu::Volume_Voices()
{
    FollowSlider(menu_Settings.sliders.voices, SoundDisp().custom.voices, menu_Settings.audioSources.voices);
}

void SettingsMenu::Disp_Blood(bool newBool)
{
    SoundDisp().custom.blood = newBool;
    // Reaches the characters that exist at the time of the call; one that appears later is not
    // touched until the handler runs again.
    ShowBlood(Find<PlayerController>(), newBool);
    for (const Ref<MeleeAi>& enemy : FindAll<MeleeAi>())
        ShowBlood(enemy, newBool);
    // The player and the enemies found above are already done, so a scene without bosses can stop
    // here.
    if (!mechanics.bossHealth)
        return;
    for (const auto& boss : mechanics.bossHealth->bosses) {
        for (const auto& fighter : boss.aiConts)
            ShowBlood(fighter, newBool);
    }
}

}  // namespace Quorvath
