/*
 * Sets up the settings window, chooses the record that values are read from and written to, and
 * passes saves on to the save manager. OnStart hides the settings and advanced panels, then runs
 * StartInit, at once or after startWait. Gameplay, SoundDisp, Graphics and Advanced pair a group's
 * defaults with its custom record, and all four go through Records, where the choice between saved
 * and unsaved data is made. Settings_Con reaches the window through the static instance, so it
 * depends on a window whose createInstance is on.
 */
#include "menus/settings/settings_menu.h"

#include "platform/audio/audio_clip.h"
#include "platform/kits/character/controls/pad_pointer.h"
#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/manager/ruvo_save.h"

namespace Quorvath {

REFLECT_ENUM(SettingsMenu::ResNqual, Off, AutoSet);
REFLECT(SettingsMenu, BASE(LockingWindow),
        FIELDS(useDebug, settingsHolder, advancedHolder, confirmQuitHolder, menu_Settings, menu_Advanced, menu_Quit,
               mechanics, createInstance, autoStart, delayStart, startWait, resNQual, useOpenSound, openSound,
               useCloseSound, closeSound, trackTime, useHeadCam, useHeadStill, events, ruvoSave, curIndex, menuState,
               advMenuState, confQuitState, buffInput, timeUpdate, qualNamesList, resList),
        OPERATIONS(SettingsMenu_Show, SettingsMenuShow_Delay, SettingsMenu_ShowSolo, SettingsMenuShowSolo_Delay,
                   SettingsMenu_Hide, SettingsMenu_HideSolo, SettingsMenuHide_Delay, AdvMenu_Show, AdvMenuShow_Delay,
                   AdvMenu_Hide, AdvMenuHide_Delay, ConfirmQuit_Show, ConfirmQuitShow_Delay, ConfirmQuit_Hide,
                   ConfirmQuitHide_Delay, ConfirmQuit_HideSolo, Quit_Game, Selectables_Check, Selectables_CheckDelay,
                   Selectable_Set, Selectables_Clear, Selectables_ClearDelay, QuitDisplay_Start, QuitDisplay_Stop,
                   Audio_Play),
        OPERATIONS(StartInit, DefaultsSet_Gameplay, DefaultsSet_SoundDisp, DefaultsSet_Graphics,
                   DefaultsAdvSet_Graphics, Reset_Settings, DefaultCheck_Gameplay, DefaultCheck_SoundDisp,
                   DefaultCheck_Graphics, DefaultAdvCheck_Graphics, Settings_SaveSolo, Settings_Save),
        OPERATIONS(CameraAxis_X, CameraAxis_Y, CameraSpeed, ControllerVibration, MouseSpeed, JoyInput_Add,
                   JoyInput_Remove, Volume_Music, Volume_Ambience, Volume_SoundEffects, Volume_Voices, Disp_Blood,
                   Disp_Subs, Disp_HUD, Graphics_CheckValues),
        OVERLOAD(Graphics_Quality), OVERLOAD(Graphics_Quality, int), OVERLOAD(Graphics_ScreenMode),
        OVERLOAD(Graphics_ScreenMode, int), OVERLOAD(Graphics_Resolution), OVERLOAD(Graphics_Resolution, int),
        OVERLOAD(GraphicsAdv_AntiAliasing), OVERLOAD(GraphicsAdv_AntiAliasing, int), OVERLOAD(GraphicsAdv_Anisotropic),
        OVERLOAD(GraphicsAdv_Anisotropic, int), OVERLOAD(GraphicsAdv_BlendWeights),
        OVERLOAD(GraphicsAdv_BlendWeights, int), OVERLOAD(GraphicsAdv_ShadowCascades),
        OVERLOAD(GraphicsAdv_ShadowCascades, int), OVERLOAD(GraphicsAdv_TextureQuality),
        OVERLOAD(GraphicsAdv_TextureQuality, int), OVERLOAD(GraphicsAdv_vSync), OVERLOAD(GraphicsAdv_vSync, int));
REFLECT(Settings_Con, FIELDS(joyMouseInput, autoAdd), OPERATIONS(JoyInput_Add, JoyInput_Remove));

void SettingsMenu::OnCreate()
{
    // With several such windows, the one created last takes the place of the earlier ones.
    if (createInstance)
        instance = this;
}

void SettingsMenu::OnStart()
{
    // Without autoStart the holders stay as the scene has them, and StartInit has to be called
    // from elsewhere.
    if (!autoStart)
        return;
    FollowInput();
    timeUpdate = locked = menuState = advMenuState = confQuitState = buffInput = false;
    // No tab is remembered yet. SettingsMenu_ShowSolo raises -1 to 0 and so opens the first tab.
    curIndex = -1;
    ShowIfSet(settingsHolder, false);
    ShowIfSet(advancedHolder, false);
    // The panels are already hidden by now, so a delay puts off only the reading of the values.
    if (delayStart)
        Start("StartInit_Buff", After(startWait, [this] { StartInit(); }));
    else
        StartInit();
}

Ruvo_Settings& SettingsMenu::Records()
{
    // Decided anew on each call. What is written to unsaved_ before StartInit finds the save
    // manager stays there; it is not carried over into the manager's record.
    Ruvo_Settings& records = ruvoSave ? ruvoSave->ruvoData.ruvoSettings : unsaved_;
    // Comes before the reference is handed out, because the four group accessors below dereference
    // the nested records without a check.
    records.Complete();
    return records;
}

SettingsMenu::Group<Settings_GameplayDefaults, Settings_Gameplay> SettingsMenu::Gameplay()
{
    Ruvo_Settings::Regular& regular = *Records().regular;
    // The pair holds references into the record that is current now. Ask for it again instead of
    // keeping it, since ruvoSave may be set in between.
    return {*regular.setDefaults->setGameplay_Defs, *regular.setCustom->setGameplay};
}

SettingsMenu::Group<Settings_SoundDispDefaults, Settings_SoundDisp> SettingsMenu::SoundDisp()
{
    Ruvo_Settings::Regular& regular = *Records().regular;
    return {*regular.setDefaults->setSoundDisp_Defs, *regular.setCustom->setSoundDisp};
}

SettingsMenu::Group<Settings_GraphicsDefaults, Settings_Graphics> SettingsMenu::Graphics()
{
    Ruvo_Settings::Regular& regular = *Records().regular;
    return {*regular.setDefaults->setGraphics_Defs, *regular.setCustom->setGraphics};
}

SettingsMenu::Group<SettingsAdv_GraphicsDefaults, SettingsAdv_Graphics> SettingsMenu::Advanced()
{
    Ruvo_Settings::Advanced& advanced = *Records().advanced;
    return {*advanced.setAdvDefaults->settAdv_GraphicsDefs, *advanced.setAdvCustom->settAdv_Graphics};
}

void SettingsMenu::Reset_Settings()
{
    // Each call puts a group's controls back and empties its custom record. Nothing is written to
    // disk until one of the two save methods runs.
    DefaultsSet_Gameplay();
    DefaultsSet_SoundDisp();
    DefaultsSet_Graphics();
    DefaultsAdvSet_Graphics();
}

void SettingsMenu::Settings_SaveSolo()
{
    Forward(ruvoSave, &Ruvo_Save::RuvoData_Save);
}

void SettingsMenu::Settings_Save()
{
    Forward(ruvoSave, &Ruvo_Save::RuvoData_Update);
}

void Settings_Con::OnStart()
{
    // Without autoAdd the pointer gets no speed from the menu until something calls JoyInput_Add.
    if (autoAdd)
        JoyInput_Add(joyMouseInput);
}

void Settings_Con::JoyInput_Add(Ref<PadPointer> input)
{
    Forward(SettingsMenu::instance, &SettingsMenu::JoyInput_Add, input);
}

void Settings_Con::JoyInput_Remove(Ref<PadPointer> input)
{
    Forward(SettingsMenu::instance, &SettingsMenu::JoyInput_Remove, input);
}

}  // namespace Quorvath
