/*
 * Groups the settings menu's references by panel and by kind of control, so that a whole group can
 * be filled and passed on as one record. The panel records are built from the smaller ones:
 * Menu_Settings and Menu_Quit each hold an Animation, and Menu_Advanced extends Menu_Quit. The
 * structs hold references and plain values, and the one behaviour among them is the playing of an
 * Animation.
 */
#pragma once

#include "platform/scene/component.h"
#include "save/windows/tabbed.h"

namespace Quorvath {

// The records hold these classes through Ref, so their names are enough here. Code that calls into
// one of them includes its header itself.
class Animator;
class AudioSource;
class CameraStateList;
class Dropdown;
class FollowCamera;
class PadPointer;
class Ruvo_PlayerStats;
class Slider;
class Text;
class Toggle;
class vBossHealth;
class vEasyLock;

/// The records in which the settings menu keeps its controls, and what they act on. Any of them may be left out.
struct SettingsPanels {
    // show and hide are state names for anim, and they have an effect only while useAnim is on.
    struct Animation {
        bool useAnim = false;
        Ref<Animator> anim;
        std::string show;
        std::string hide;
        /// Seconds for which a panel stays up, and counts as open, after it is told to hide.
        float hideDelay = 0;

        void PlayShow() const;
        void PlayHide() const;
    };

    struct Sett_AudioSources {
        Ref<AudioSource> music;
        Ref<AudioSource> ambience;
        /// Also plays the menu's own sounds.
        Ref<AudioSource> sounds;
        Ref<AudioSource> voices;
    };

    struct Sett_DropDowns {
        Ref<Dropdown> camX;
        Ref<Dropdown> camY;
        Ref<Dropdown> screenMode;
        Ref<Dropdown> resolution;
        Ref<Dropdown> quality;
    };

    struct Sett_Sliders {
        Ref<Slider> camSpeed;
        Ref<Slider> contVibration;
        Ref<Slider> mouseSpeed;
        Ref<Slider> music;
        Ref<Slider> ambience;
        Ref<Slider> sounds;
        Ref<Slider> voices;
    };

    struct Sett_Toggles {
        Ref<Toggle> blood;
        Ref<Toggle> subtitles;
        Ref<Toggle> hud;
    };

    struct Sett_Texts {
        Ref<Text> name;
        Ref<Text> level;
        Ref<Text> gameTime;
    };

    struct SettAdv_DropDowns {
        Ref<Dropdown> antiAliasing;
        Ref<Dropdown> anisotropic;
        Ref<Dropdown> blendWeights;
        Ref<Dropdown> shadowCascades;
        Ref<Dropdown> textureQuality;
        Ref<Dropdown> vSync;
    };

    struct Menu_Settings {
        TabSelectables selectables;
        Animation menuAnimation;
        Sett_AudioSources audioSources;
        Sett_DropDowns dropDowns;
        Sett_Sliders sliders;
        Sett_Toggles toggles;
        Sett_Texts texts;
    };

    struct Menu_Quit {
        Ref<Object> onOpenSelect;
        Animation menuAnimation;
    };

    // Being a Menu_Quit, it can be handed to code that opens or closes any such panel.
    struct Menu_Advanced : Menu_Quit {
        SettAdv_DropDowns dropDowns;
    };

    struct Mechanics {
        Ref<vBossHealth> bossHealth;
        Ref<Ruvo_PlayerStats> ruvoPlayerStats;
        Ref<vEasyLock> easyLock;
        Ref<TabBar> toolBarSel;
        Ref<FollowCamera> vCam;
        Ref<CameraStateList> cameraStateList;
        std::vector<Ref<PadPointer>> joyMouseInputs;
    };
};

}  // namespace Quorvath
