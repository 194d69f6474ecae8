#pragma once

#include <optional>

// Each group of settings has a record of defaults, which holds while its `useDefaults` is on, and one of the player's
// own values. Integers are positions in the settings menu's lists.
namespace Quorvath {

struct Settings_GameplayDefaults {
    bool useDefaults = true;
    int camXAxis = 0;
    int camYAxis = 0;
    float cameraSpeed = 8;
    float contVibration = 5;
    float mouseSpeed = 4;
};

struct Settings_Gameplay {
    int camXAxis = 0;
    int camYAxis = 0;
    float cameraSpeed = 0;
    float contVibration = 0;
    float mouseSpeed = 0;
};

struct Settings_SoundDispDefaults {
    bool useDefaults = true;
    float music = 0.5f;
    float ambience = 0.5f;
    float soundEffects = 0.7f;
    float voices = 1;
    bool blood = true;
    bool subtitles = true;
    bool hud = true;
};

struct Settings_SoundDisp {
    float music = 0;
    float ambience = 0;
    float soundEffects = 0;
    float voices = 0;
    bool blood = false;
    bool subtitles = false;
    bool hud = false;
};

struct Settings_GraphicsDefaults {
    bool useDefaults = true;
    int screenMode = 0;
    int resolution = 0;
    int quality = 0;
};

struct Settings_Graphics {
    int screenMode = 0;
    int resolution = 0;
    int quality = 0;
};

struct SettingsAdv_GraphicsDefaults {
    bool useDefaults = true;
    int antiAliasing = 0;
    int anisotropic = 2;
    int blendWeights = 2;
    int shadowCascades = 2;
    int textureQuality = 0;
    int vSync = 1;
};

struct SettingsAdv_Graphics {
    int antiAliasing = 0;
    int anisotropic = 0;
    int blendWeights = 0;
    int shadowCascades = 0;
    int textureQuality = 0;
    int vSync = 0;
};

struct Settings_Defaults {
    std::optional<Settings_GameplayDefaults> setGameplay_Defs;
    std::optional<Settings_SoundDispDefaults> setSoundDisp_Defs;
    std::optional<Settings_GraphicsDefaults> setGraphics_Defs;
};

struct Settings_Custom {
    std::optional<Settings_Gameplay> setGameplay;
    std::optional<Settings_SoundDisp> setSoundDisp;
    std::optional<Settings_Graphics> setGraphics;
};

struct SettingsAdv_Defaults {
    std::optional<SettingsAdv_GraphicsDefaults> settAdv_GraphicsDefs;
};

struct SettingsAdv_Custom {
    std::optional<SettingsAdv_Graphics> settAdv_Graphics;
};

struct Ruvo_Settings {
    struct Regular {
        std::optional<Settings_Defaults> setDefaults;
        std::optional<Settings_Custom> setCustom;
    };

    struct Advanced {
        std::optional<SettingsAdv_Defaults> setAdvDefaults;
        std::optional<SettingsAdv_Custom> setAdvCustom;
    };

    std::optional<Regular> regular;
    std::optional<Advanced> advanced;

    /// Builds every record that is absent, with its constructor values.
    void Complete();
};

/// The record, built first if it is absent.
template <class Record>
Record& Present(std::optional<Record>& record)
{
    if (!record)
        record = Record();
    return *record;
}

}  // namespace Quorvath
