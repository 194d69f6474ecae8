#pragma once

#include "menus/settings/settings_panels.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "save/connector.h"

// Which control stands for which value, said once for both directions. A group's record of defaults and its custom
// record name their values alike, so either will do.
namespace Quorvath {

/// Sets a control, which keeps the value within its own range and runs its handlers when it changes.
struct ShowValue {
    void operator()(Ref<Dropdown> control, int value) const { Forward(control, &Dropdown::SetValue, value); }
    void operator()(Ref<Slider> control, float value) const { Forward(control, &Slider::SetValue, value); }
    void operator()(Ref<Toggle> control, bool value) const { Forward(control, &Toggle::SetIsOn, value); }
};

/// Reads a control; without one the value stays.
struct TakeValue {
    void operator()(Ref<Dropdown> control, int& value) const { value = control ? control->Value() : value; }
    void operator()(Ref<Slider> control, float& value) const { value = control ? control->Value() : value; }
    void operator()(Ref<Toggle> control, bool& value) const { value = control ? control->IsOn() : value; }
};

template <class Record, class Transfer>
void TransferGameplay(const SettingsPanels::Menu_Settings& panel, Record& record, Transfer transfer)
{
    transfer(panel.dropDowns.camX, record.camXAxis);
    transfer(panel.dropDowns.camY, record.camYAxis);
    transfer(panel.sliders.camSpeed, record.cameraSpeed);
    transfer(panel.sliders.contVibration, record.contVibration);
    transfer(panel.sliders.mouseSpeed, record.mouseSpeed);
}

template <class Record, class Transfer>
void TransferSoundDisp(const SettingsPanels::Menu_Settings& panel, Record& record, Transfer transfer)
{
    transfer(panel.sliders.music, record.music);
    transfer(panel.sliders.ambience, record.ambience);
    transfer(panel.sliders.sounds, record.soundEffects);
    transfer(panel.sliders.voices, record.voices);
    transfer(panel.toggles.blood, record.blood);
    transfer(panel.toggles.subtitles, record.subtitles);
    transfer(panel.toggles.hud, record.hud);
}

template <class Record, class Transfer>
void TransferGraphics(const SettingsPanels::Menu_Settings& panel, Record& record, Transfer transfer)
{
    transfer(panel.dropDowns.quality, record.quality);
    transfer(panel.dropDowns.screenMode, record.screenMode);
    transfer(panel.dropDowns.resolution, record.resolution);
}

template <class Record, class Transfer>
void TransferAdvanced(const SettingsPanels::Menu_Advanced& panel, Record& record, Transfer transfer)
{
    transfer(panel.dropDowns.antiAliasing, record.antiAliasing);
    transfer(panel.dropDowns.anisotropic, record.anisotropic);
    transfer(panel.dropDowns.blendWeights, record.blendWeights);
    transfer(panel.dropDowns.shadowCascades, record.shadowCascades);
    transfer(panel.dropDowns.textureQuality, record.textureQuality);
    transfer(panel.dropDowns.vSync, record.vSync);
}

}  // namespace Quorvath
