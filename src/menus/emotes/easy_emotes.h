#pragma once

#include "menus/basic/toggle_menu.h"
#include "menus/emotes/emote_assets.h"

namespace Quorvath {

/// The emote menu: plays an animation and a sound on the player. A locked emote only has its button hidden.
class EasyEmotes : public ToggleMenu {
public:
    /// Whether playing an emote closes the window, or hides it for the length of the clip.
    enum class UseType { SingleUse, UseThenReturn };

    struct Emotes : EasyEmotes_Save::Emotes {
        Ref<Object> holder;
        Ref<Object> highlight;
        Ref<Text> text;
        Ref<Image> iconImage;
    };

    static inline Ref<EasyEmotes> instance;

    Ref<Object> onOpenSelect;
    Ref<AudioSource> emoteSounds;
    Ref<EasyEmotes_Save> easyEmotesSave;
    UseType useType = UseType::SingleUse;
    bool setHeader = false;
    std::string headerName;
    Ref<Text> headerText;
    /// Names the emote that is pointed at.
    Ref<Text> globalName;
    std::vector<Emotes> emotes;
    /// The one played last, counted from 1.
    int curEmote = 0;
    Ref<Animator> playerAnim;

    EasyEmotes();

    void OnCreate() override;

    void StartInit() override;
    void MenuValuesSet();
    /// Also gives a window that has just opened its focus.
    Routine BuffMenu() override;

    void EmotePlay_Int(int emote) { Play(emote, true); }
    /// Plays every emote of that name, but starts no sound over another.
    void EmotePlay_String(const std::string& emote);
    void Emote_Unlock(int unlock) { SetUnlocked(unlock, true); }
    void Emote_Lock(int newLock) { SetUnlocked(newLock, false); }

    /// Closes the window and leaves the locks to the emote's timers.
    void MenuHide_Solo();
    void MenuHide_ThenReturn() { Start("HideReturnBuff", HideReturnBuff()); }

    void Highlights_Check(int pos);
    void Highlights_Clear();
    void GlobalName_Set(const std::string& newName);
    void GlobalName_SetInt(int slot) { GlobalName_Set(Slot(emotes, slot).name); }
    void EmoteSource_Catch(Ref<AudioSource> source) { emoteSounds = source; }
    void EmoteSource_Clear() { emoteSounds = {}; }

    void Player_Find();
    void Player_Clear();
    void Player_LockState(bool state) { LockWholePlayer(state); }
    /// True locks the equipment window.
    static void EquipWindow_State(bool state) { LockEquipWindow(state); }

private:
    void Open() override;
    void Close() override;
    void AdaptToJoystick() override;

    void Play(int number, bool overlapsSound);
    void PlaySound(int number);
    void HoldFor(const Emotes& emote, float length);
    Routine HideReturnBuff();
    void SetUnlocked(int number, bool unlocked);
};

/// Hands the emote menu the source that emote sounds play on.
class EmoteSound : public Component {
public:
    Ref<AudioSource> source;
    bool autoAdd = false;

    void OnStart() override;

    void StartInit();
};

}  // namespace Quorvath
