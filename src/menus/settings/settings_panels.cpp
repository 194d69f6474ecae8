/*
 * Lists the fields of the settings menu's records for reflection and starts the animations with
 * which panels appear and go. Both calls are const: they drive the animator that the record refers
 * to and leave the record itself as it was.
 */
#include "menus/settings/settings_panels.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/camera/follow_camera.h"
#include "platform/kits/character/controls/pad_pointer.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "save/cues.h"
#include "save/player/easy_lock.h"
#include "save/player/player_stats.h"
#include "world/bosses/boss_health.h"

namespace Quorvath {

REFLECT(SettingsPanels::Animation, FIELDS(useAnim, anim, show, hide, hideDelay));
REFLECT(SettingsPanels::Sett_AudioSources, FIELDS(music, ambience, sounds, voices));
REFLECT(SettingsPanels::Sett_DropDowns, FIELDS(camX, camY, screenMode, resolution, quality));
REFLECT(SettingsPanels::Sett_Sliders, FIELDS(camSpeed, contVibration, mouseSpeed, music, ambience, sounds, voices));
REFLECT(SettingsPanels::Sett_Toggles, FIELDS(blood, subtitles, hud));
REFLECT(SettingsPanels::Sett_Texts, FIELDS(name, level, gameTime));
REFLECT(SettingsPanels::SettAdv_DropDowns,
        FIELDS(antiAliasing, anisotropic, blendWeights, shadowCascades, textureQuality, vSync));
REFLECT(SettingsPanels::Menu_Settings,
        FIELDS(selectables, menuAnimation, audioSources, dropDowns, sliders, toggles, texts));
REFLECT(SettingsPanels::Menu_Quit, FIELDS(onOpenSelect, menuAnimation));
// The inherited onOpenSelect and menuAnimation come in through BASE, so the list here holds just
// what Menu_Advanced adds.
REFLECT(SettingsPanels::Menu_Advanced, BASE(SettingsPanels::Menu_Quit), FIELDS(dropDowns));
REFLECT(SettingsPanels::Mechanics,
        FIELDS(bossHealth, ruvoPlayerStats, easyLock, toolBarSel, vCam, cameraStateList, joyMouseInputs));

// Does nothing while useAnim is off, even if an animator and a state name are set.
void SettingsPanels::Animation::PlayShow() const
{
    if (useAnim)
        PlayIfSet(anim, show);
}

void SettingsPanels::Animation::PlayHide() const
{
    // hideDelay is not waited for here. The caller has to keep the panel up for that long, or the
    // animation is cut short.
    if (useAnim)
        PlayIfSet(anim, hide);
}

}  // namespace Quorvath
