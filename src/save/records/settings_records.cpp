#include "save/records/settings_records.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Settings_GameplayDefaults, FIELDS(useDefaults, camXAxis, camYAxis, cameraSpeed, contVibration, mouseSpeed));
REFLECT(Settings_Gameplay, FIELDS(camXAxis, camYAxis, cameraSpeed, contVibration, mouseSpeed));
REFLECT(Settings_SoundDispDefaults, FIELDS(useDefaults, music, ambience, soundEffects, voices, blood, subtitles, hud));
REFLECT(Settings_SoundDisp, FIELDS(music, ambience, soundEffects, voices, blood, subtitles, hud));
REFLECT(Settings_GraphicsDefaults, FIELDS(useDefaults, screenMode, resolution, quality));
REFLECT(Settings_Graphics, FIELDS(screenMode, resolution, quality));
REFLECT(SettingsAdv_GraphicsDefaults,
        FIELDS(useDefaults, antiAliasing, anisotropic, blendWeights, shadowCascades, textureQuality, vSync));
REFLECT(SettingsAdv_Graphics, FIELDS(antiAliasing, anisotropic, blendWeights, shadowCascades, textureQuality, vSync));
REFLECT(Settings_Defaults, FIELDS(setGameplay_Defs, setSoundDisp_Defs, setGraphics_Defs));
REFLECT(Settings_Custom, FIELDS(setGameplay, setSoundDisp, setGraphics));
REFLECT(SettingsAdv_Defaults, FIELDS(settAdv_GraphicsDefs));
REFLECT(SettingsAdv_Custom, FIELDS(settAdv_Graphics));
REFLECT(Ruvo_Settings::Regular, FIELDS(setDefaults, setCustom));
REFLECT(Ruvo_Settings::Advanced, FIELDS(setAdvDefaults, setAdvCustom));
REFLECT(Ruvo_Settings, FIELDS(regular, advanced));

void Ruvo_Settings::Complete()
{
    Settings_Defaults& defaults = Present(Present(regular).setDefaults);
    Present(defaults.setGameplay_Defs);
    Present(defaults.setSoundDisp_Defs);
    Present(defaults.setGraphics_Defs);

    Settings_Custom& custom = Present(regular->setCustom);
    Present(custom.setGameplay);
    Present(custom.setSoundDisp);
    Present(custom.setGraphics);

    Present(Present(Present(advanced).setAdvDefaults).settAdv_GraphicsDefs);
    Present(Present(advanced->setAdvCustom).settAdv_Graphics);
}

}  // namespace Quorvath
