#pragma once

#include "menus/basic/toggle_menu.h"
#include "menus/settings/settings_panels.h"
#include "save/records/settings_records.h"
#include "save/windows/locking_window.h"

namespace Quorvath {

class Ruvo_Save;

/// The settings window, with its advanced graphics panel and its question before quitting. Bindings open it.
///
/// The values live in the save manager's records. Each reaches its target through its control's change notification and
/// the handler that the scene binds to it; a group leaves its defaults only through its default check.
class SettingsMenu : public Tabbed<LockingWindow>, public SettingsPanels {
public:
    /// Whether quality and resolution are applied at start and with the defaults.
    enum class ResNqual { Off, AutoSet };
    using Events = MenuEvents;

    static inline Ref<SettingsMenu> instance;

    bool useDebug = false;
    Ref<Object> settingsHolder;
    Ref<Object> advancedHolder;
    Ref<Object> confirmQuitHolder;
    Menu_Settings menu_Settings;
    Menu_Advanced menu_Advanced;
    Menu_Quit menu_Quit;
    Mechanics mechanics;
    bool createInstance = false;
    bool autoStart = false;
    bool delayStart = false;
    /// Must leave the save manager time to load.
    float startWait = 0;
    ResNqual resNQual = ResNqual::Off;
    bool useOpenSound = false;
    Ref<AudioClip> openSound;
    bool useCloseSound = false;
    Ref<AudioClip> closeSound;
    bool trackTime = false;
    bool useHeadCam = false;
    bool useHeadStill = false;
    Events events;

    Ref<Ruvo_Save> ruvoSave;
    /// The tab to return to from the advanced panel.
    int curIndex = 0;
    bool menuState = false;
    bool advMenuState = false;
    bool confQuitState = false;
    bool buffInput = false;
    bool timeUpdate = false;
    std::vector<std::string> qualNamesList;
    std::vector<std::string> resList;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // The panels. "Solo" leaves out the callbacks.

    void SettingsMenu_Show();
    void SettingsMenuShow_Delay(float delay);
    void SettingsMenu_ShowSolo();
    void SettingsMenuShowSolo_Delay(float delay);
    void SettingsMenu_Hide();
    void SettingsMenu_HideSolo();
    void SettingsMenuHide_Delay(float delay);

    void AdvMenu_Show();
    void AdvMenuShow_Delay(float delay);
    /// Brings the settings panel back.
    void AdvMenu_Hide();
    void AdvMenuHide_Delay(float delay);

    void ConfirmQuit_Show();
    void ConfirmQuitShow_Delay(float delay);
    void ConfirmQuit_Hide();
    void ConfirmQuitHide_Delay(float delay);
    void ConfirmQuit_HideSolo();
    /// Asks for a save, clears the screen and fires `onQuit`.
    void Quit_Game();

    static void Selectable_Set(Ref<Object> control) { EventSystem::SetFocus(control); }
    /// Shows the player's name, level and play time.
    void QuitDisplay_Start();
    void QuitDisplay_Stop();
    void Audio_Play(Ref<AudioClip> clip) const;

    // Reading, resetting and saving the values.

    void StartInit();
    void DefaultsSet_Gameplay();
    void DefaultsSet_SoundDisp();
    void DefaultsSet_Graphics();
    void DefaultsAdvSet_Graphics();
    void Reset_Settings();
    void DefaultCheck_Gameplay();
    void DefaultCheck_SoundDisp();
    void DefaultCheck_Graphics();
    void DefaultAdvCheck_Graphics();
    /// Writes now.
    void Settings_SaveSolo();
    /// Has the save manager gather and write.
    void Settings_Save();

    // The controls' handlers.

    /// 1 inverts the axis and 0 restores it.
    void CameraAxis_X(int newInt);
    void CameraAxis_Y(int newInt);
    void CameraSpeed();
    void ControllerVibration();
    void MouseSpeed();
    void JoyInput_Add(Ref<PadPointer> input);
    void JoyInput_Remove(Ref<PadPointer> input) { RemoveFirst(mechanics.joyMouseInputs, input); }

    void Volume_Music();
    void Volume_Ambience();
    void Volume_SoundEffects();
    void Volume_Voices();
    void Disp_Blood(bool newBool);
    void Disp_Subs(bool newBool) { SoundDisp().custom.subtitles = newBool; }
    void Disp_HUD(bool newBool) { SoundDisp().custom.hud = newBool; }

    // Without an argument, each of these reads its dropdown. The first three only store the choice.
    void Graphics_Quality(std::optional<int> newInt = {});
    void Graphics_ScreenMode(std::optional<int> newInt = {});
    void Graphics_Resolution(std::optional<int> newInt = {});
    void GraphicsAdv_AntiAliasing(std::optional<int> newInt = {});
    void GraphicsAdv_Anisotropic(std::optional<int> newInt = {});
    void GraphicsAdv_BlendWeights(std::optional<int> newInt = {});
    void GraphicsAdv_ShadowCascades(std::optional<int> newInt = {});
    void GraphicsAdv_TextureQuality(std::optional<int> newInt = {});
    void GraphicsAdv_vSync(std::optional<int> newInt = {});
    /// Takes the dropdowns that disagree with the screen back to the stored values.
    void Graphics_CheckValues();

private:
    template <class Defaults, class Custom>
    struct Group {
        Defaults& defaults;
        Custom& custom;

        /// Comes after the controls are set, and so undoes whatever their handlers wrote.
        void ReturnToDefaults() const
        {
            custom = {};
            defaults.useDefaults = true;
        }

        /// True when the group was in its default state.
        bool LeaveDefaults() const { return std::exchange(defaults.useDefaults, false); }
    };

    Ruvo_Settings& Records();
    Group<Settings_GameplayDefaults, Settings_Gameplay> Gameplay();
    Group<Settings_SoundDispDefaults, Settings_SoundDisp> SoundDisp();
    Group<Settings_GraphicsDefaults, Settings_Graphics> Graphics();
    Group<SettingsAdv_GraphicsDefaults, SettingsAdv_Graphics> Advanced();

    bool HasControls() const override { return menuState || advMenuState; }
    bool ShowsTabs() const override { return menuState; }
    Ref<vEasyLock> LockService() const override { return mechanics.easyLock; }
    void AdaptToJoystick() override;
    void FocusSelectedTab() override { menu_Settings.selectables.FocusSelected(mechanics.toolBarSel, useDebug); }

    void ShowSettingsOnTab(int tab);
    void RememberTab();
    void ShowAdvanced();
    void HideAdvanced();
    void ShowQuit();
    Routine AdvMenuShowDelay(float delay);
    void PutAway(std::string_view routine, Ref<Object> panel, const Animation& animation, bool& state);
    void PlayOpenSound() const;
    void PlayCloseSound() const;

    void StartSoundDisp();
    void StartGraphics();
    void ApplyQualityAndResolution() const;

    /// Stands in for the saved records while there is no save manager.
    Ruvo_Settings unsaved_;
};

/// Registers a pad's pointer with the settings menu, so that the pointer speed reaches it.
class Settings_Con : public Component {
public:
    Ref<PadPointer> joyMouseInput;
    bool autoAdd = false;

    void OnStart() override;

    static void JoyInput_Add(Ref<PadPointer> input);
    static void JoyInput_Remove(Ref<PadPointer> input);
};

}  // namespace Quorvath
