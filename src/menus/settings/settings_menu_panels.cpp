/*
 * Opens and closes the settings, advanced and quit panels, handles the cancel button and fills in
 * the player's details. The show methods raise a panel's state flag, which OnFrame reads to decide
 * what cancel closes. Closing goes through PutAway, which plays the hide animation and lowers the
 * flag only once the animation's delay has passed. The tab open before the advanced panel is kept
 * in curIndex, so that the way back leads to it.
 */
#include "menus/settings/settings_menu.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/holders.h"
#include "save/player/player_stats.h"

namespace Quorvath {
namespace {

/// How much longer than its delay a panel waits before it takes the focus.
constexpr float FocusLag = 0.1f;

}  // namespace

void SettingsMenu::OnFrame()
{
    // A locked window neither updates the play time nor reacts to cancel.
    if (locked)
        return;
    if (menuState && timeUpdate && mechanics.ruvoPlayerStats)
        WriteIfSet(menu_Settings.texts.gameTime, mechanics.ruvoPlayerStats->gameTime.currentTime);

    // The panel flags are tested first, so the button is not even read while everything is closed.
    if (!(menuState || advMenuState || confQuitState) || !TakeRelease(cancel, buffInput))
        return;
    // Several flags can be up at once, since opening the quit or advanced panel does not lower
    // menuState. The order lets one press close just the topmost panel.
    if (confQuitState)
        ConfirmQuit_Hide();
    else if (advMenuState)
        AdvMenu_Hide();
    else
        SettingsMenu_Hide();
}

void SettingsMenu::AdaptToJoystick()
{
    Player_LockMoveState(false);
    Camera_LockState(false);
    CursorsShowLock_State(false);
    Selectables_Clear();
    Selectables_Check();
}

void SettingsMenu::SettingsMenu_Show()
{
    events.onOpen.Fire();
    // A normal opening starts on the first tab, whereas SettingsMenu_ShowSolo goes back to the
    // remembered one.
    ShowSettingsOnTab(0);
    menuState = true;
}

void SettingsMenu::SettingsMenuShow_Delay(float delay)
{
    Start("SettMenuShowDelay", After(delay, [this] { SettingsMenu_Show(); }));
}

void SettingsMenu::SettingsMenu_ShowSolo()
{
    ShowSettingsOnTab(std::max(curIndex, 0));
    Selectables_Check();
    menuState = true;
}

void SettingsMenu::SettingsMenuShowSolo_Delay(float delay)
{
    Start("SettMenuShowSoloDelay", After(delay, [this] { SettingsMenu_ShowSolo(); }));
}

void SettingsMenu::ShowSettingsOnTab(int tab)
{
    ShowIfSet(settingsHolder, true);
    Forward(mechanics.toolBarSel, &TabBar::Select, tab);
    menu_Settings.menuAnimation.PlayShow();
    PlayOpenSound();
}

void SettingsMenu::SettingsMenu_Hide()
{
    events.onClose.Fire();
    SettingsMenu_HideSolo();
}

void SettingsMenu::SettingsMenu_HideSolo()
{
    PutAway("SettMenu_BuffHolder", settingsHolder, menu_Settings.menuAnimation, menuState);
    PlayCloseSound();
}

void SettingsMenu::SettingsMenuHide_Delay(float delay)
{
    Start("SettMenuHideDelay", After(delay, [this] {
              // onClose fires when the delay is over, not when the hiding is requested. No close
              // sound is played on this path.
              events.onClose.Fire();
              PutAway("SettMenu_BuffHolder", settingsHolder, menu_Settings.menuAnimation, menuState);
          }));
}

void SettingsMenu::AdvMenu_Show()
{
    RememberTab();
    ShowAdvanced();
    Refocus(menu_Advanced.onOpenSelect);
}

void SettingsMenu::AdvMenuShow_Delay(float delay)
{
    // Noted before the wait, so that a later change of tab does not alter where the player returns
    // to.
    RememberTab();
    Start("AdvMenuShowDelay", AdvMenuShowDelay(delay));
}

Routine SettingsMenu::AdvMenuShowDelay(float delay)
{
    co_await Seconds(delay);
    ShowAdvanced();
    // The delay counts twice: with 0.5 the panel appears after 0.5 seconds and takes the focus 0.6
    // seconds later, at about 1.1.
    co_await Seconds(delay + FocusLag);
    Refocus(menu_Advanced.onOpenSelect);
}

void SettingsMenu::RememberTab()
{
    if (mechanics.toolBarSel)
        curIndex = mechanics.toolBarSel->selectedIndex;
}

void SettingsMenu::ShowAdvanced()
{
    ShowIfSet(advancedHolder, true);
    menu_Advanced.menuAnimation.PlayShow();
    PlayOpenSound();
    advMenuState = true;
}

void SettingsMenu::AdvMenu_Hide()
{
    constexpr float ReturnWait = 0.45f;
    HideAdvanced();
    // Goes through the Solo variant, which opens the tab in curIndex and does not fire onOpen
    // again.
    SettingsMenuShowSolo_Delay(ReturnWait);
}

void SettingsMenu::AdvMenuHide_Delay(float delay)
{
    // Unlike AdvMenu_Hide, this does not bring the settings panel back.
    Start("AdvMenuHideDelay", After(delay, [this] { HideAdvanced(); }));
}

void SettingsMenu::HideAdvanced()
{
    PutAway("AdvMenu_BuffHolder", advancedHolder, menu_Advanced.menuAnimation, advMenuState);
    PlayCloseSound();
}

void SettingsMenu::ConfirmQuit_Show()
{
    ShowQuit();
    Refocus(menu_Quit.onOpenSelect);
}

void SettingsMenu::ConfirmQuitShow_Delay(float delay)
{
    // The panel itself appears at once and only its focus waits: with a delay of 0.5, for 0.6
    // seconds.
    Selectables_Clear();
    ShowQuit();
    Start("ConfirmQuitShowDelay", After(delay + FocusLag, [this] { Refocus(menu_Quit.onOpenSelect); }));
}

void SettingsMenu::ShowQuit()
{
    ShowIfSet(confirmQuitHolder, true);
    menu_Quit.menuAnimation.PlayShow();
    PlayOpenSound();
    confQuitState = true;
}

void SettingsMenu::ConfirmQuit_Hide()
{
    constexpr float RefocusWait = 0.13f;
    ConfirmQuit_HideSolo();
    PlayCloseSound();
    Selectables_Clear();
    Selectables_CheckDelay(RefocusWait);
}

void SettingsMenu::ConfirmQuitHide_Delay(float delay)
{
    Start("ConfirmQuitHideDelay", After(delay, [this] { ConfirmQuit_Hide(); }));
}

void SettingsMenu::ConfirmQuit_HideSolo()
{
    // Plays no sound and leaves the focus alone. ConfirmQuit_Hide adds both, while Quit_Game gets
    // its close sound from SettingsMenu_HideSolo.
    PutAway("ConfirmQuit_BuffHolder", confirmQuitHolder, menu_Quit.menuAnimation, confQuitState);
}

void SettingsMenu::Quit_Game()
{
    Settings_Save();
    HUD_StateNoCheck(false);
    ConfirmQuit_HideSolo();
    SettingsMenu_HideSolo();
    // Does not wait for the hide animations, so the holders may still be visible when the
    // listeners run. onClose is not fired on this path.
    events.onQuit.Fire();
}

void SettingsMenu::PutAway(std::string_view routine, Ref<Object> panel, const Animation& animation, bool& state)
{
    animation.PlayHide();
    // The flag is captured by reference and written after the delay, so callers must pass a member
    // of this menu and never a local. Until then the panel still counts as open.
    Start(routine, After(animation.hideDelay, [this, panel, &state] {
              ShowIfSet(panel, false);
              buffInput = state = false;
          }));
}

void SettingsMenu::QuitDisplay_Start()
{
    // Without player stats nothing happens at all, and the head camera stays off too.
    if (!mechanics.ruvoPlayerStats)
        return;
    // The still view is requested once and needs no ending, which is why QuitDisplay_Stop switches
    // the camera off only when useHeadStill is not set.
    if (useHeadCam && useHeadStill)
        Forward(Ruvo_Holders::instance, &Ruvo_Holders::HeadCam_QuickView);
    else if (useHeadCam)
        Forward(Ruvo_Holders::instance, &Ruvo_Holders::HeadCam_State, true);

    const Ruvo_PlayerStats::PlayerStats& stats = mechanics.ruvoPlayerStats->playerStats;
    WriteIfSet(menu_Settings.texts.name, stats.name);
    WriteIfSet(menu_Settings.texts.level, std::to_string(stats.level));
    // Only allows the updates; OnFrame writes the time while the settings panel is open.
    if (menu_Settings.texts.gameTime && trackTime)
        timeUpdate = true;
}

void SettingsMenu::QuitDisplay_Stop()
{
    if (trackTime)
        timeUpdate = false;
    if (useHeadCam && !useHeadStill)
        Forward(Ruvo_Holders::instance, &Ruvo_Holders::HeadCam_State, false);
}

void SettingsMenu::Audio_Play(Ref<AudioClip> clip) const
{
    PlayAtSourceVolume(menu_Settings.audioSources.sounds, clip);
}

void SettingsMenu::PlayOpenSound() const
{
    if (useOpenSound)
        Audio_Play(openSound);
}

void SettingsMenu::PlayCloseSound() const
{
    if (useCloseSound)
        Audio_Play(closeSound);
}

}  // namespace Quorvath
