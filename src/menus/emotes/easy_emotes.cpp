/*
 * Shows a menu of emotes and plays the chosen one on the player, with its sound and its locks on
 * movement and camera. Play is the centre: it starts the animation, plays or schedules the sound,
 * hides the menu for good or until the clip ends, and sets locks that timers lift after the clip's
 * length. curEmote carries the choice to HideReturnBuff, and playerAnim is caught on opening or
 * playing and dropped on closing. Emote numbers count from 1.
 */
#include "menus/emotes/easy_emotes.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/player_animator.h"

namespace Quorvath {

REFLECT_ENUM(EasyEmotes::UseType, SingleUse, UseThenReturn);
REFLECT(EasyEmotes::Emotes, BASE(EasyEmotes_Save::Emotes), FIELDS(holder, highlight, text, iconImage));
REFLECT(EasyEmotes, BASE(ToggleMenu),
        FIELDS(onOpenSelect, emoteSounds, easyEmotesSave, useType, setHeader, headerName, headerText, globalName,
               emotes, useCloseSound, closeSound, curEmote, playerAnim),
        OPERATIONS(MenuValuesSet, EmotePlay_Int, EmotePlay_String, Emote_Unlock, Emote_Lock, MenuHide_Solo,
                   MenuHide_ThenReturn, Highlights_Check, Highlights_Clear, GlobalName_Set, GlobalName_SetInt,
                   EmoteSource_Catch, EmoteSource_Clear, Player_Find, Player_Clear, Player_LockState,
                   EquipWindow_State));
REFLECT(EmoteSound, FIELDS(source, autoAdd), OPERATIONS(StartInit));

EasyEmotes::EasyEmotes()
{
    DefaultToArrowKeys();
    menuInput = {"Backspace", "Back", "Back"};
}

void EasyEmotes::OnCreate()
{
    if (createInstance)
        instance = this;
}

void EasyEmotes::StartInit()
{
    ToggleMenu::StartInit();
    locked = false;
    // Stands for no emote played yet; valid numbers start at 1.
    curEmote = -1;
    MenuValuesSet();
}

void EasyEmotes::MenuValuesSet()
{
    GlobalName_Set("");
    if (setHeader && !headerName.empty())
        WriteIfSet(headerText, headerName);
    for (const Emotes& emote : emotes) {
        if (emote.setName && !emote.name.empty())
            WriteIfSet(emote.text, emote.name);
        if (emote.setIcon && emote.iconImage && emote.iconSprite)
            emote.iconImage->sprite = emote.iconSprite;
        ShowIfSet(emote.holder, emote.unlocked);
    }
}

void EasyEmotes::Open()
{
    Player_Find();
    HoldPlayer();
    events.onOpen.Fire();
    Appear();
    HideInteraction();
    EquipWindow_State(true);
    MarkOpen();
}

void EasyEmotes::Close()
{
    // Has to be false before PutAway, whose wait hides the holder only for a closed menu.
    menuState = false;
    events.onClose.Fire();
    ReleasePlayer();
    playerAnim = {};
    Highlights_Clear();
    PlayCloseState();
    RestoreInteraction();
    PlayCloseSound();
    EquipWindow_State(false);
    PutAway();
}

Routine EasyEmotes::BuffMenu()
{
    co_await ToggleMenu::BuffMenu();
    GlobalName_Set("");
    // The wait runs after opening and after an animated close, so the focus is set only if the
    // menu is still open when it ends.
    if (menuState)
        Refocus(onOpenSelect);
}

void EasyEmotes::AdaptToJoystick()
{
    if (!lockPlayer)
        Camera_LockState(false);
    CursorsShowLock_State(false);
    Refocus(onOpenSelect);
}

void EasyEmotes::EmotePlay_String(const std::string& emote)
{
    for (int number = 1; number <= Count(emotes); ++number) {
        // An emote played by name starts no sound over one already playing, which is what false
        // asks for.
        if (Slot(emotes, number).name == emote)
            Play(number, false);
    }
}

void EasyEmotes::Play(int number, bool overlapsSound)
{
    const Emotes emote = Slot(emotes, number);
    const float length = emote.emoteAnim->length;
    // Set before hiding, since HideReturnBuff reads the clip length through it.
    curEmote = number;
    CatchPlayerAnimator(playerAnim);
    PlayIfSet(playerAnim, emote.emoteAnim->name);

    if (emoteSounds && emote.playSound && emote.emoteSound && (overlapsSound || !emoteSounds->IsPlaying())) {
        // Whether a sound is already playing is tested now, not again when the delay ends.
        if (emote.delayPlay)
            Start("EmoteSoundDelayed", After(emote.playWait, [this, number] { PlaySound(number); }));
        else
            PlaySound(number);
    }

    if (useType == UseType::SingleUse) {
        MenuHide_Solo();
        // MenuHide_Solo leaves the melee lock and the equip window as they are; with a 2-second
        // clip these timers release both after 2 seconds.
        Start("MeleeUnlock_Buff", After(length, [this] { Player_LockMeleeState(false); }));
        Start("EquipWindowUnlock_Buff", After(length, [] { EquipWindow_State(false); }));
    } else {
        MenuHide_ThenReturn();
    }
    HoldFor(emote, length);
}

void EasyEmotes::PlaySound(int number)
{
    // Looked up by number, since a delayed call outlives the copy that Play took.
    const Emotes& emote = Slot(emotes, number);
    Forward(emoteSounds, &AudioSource::PlayOneShot, emote.emoteSound, emote.emoteSoundVol);
}

void EasyEmotes::HoldFor(const Emotes& emote, float length)
{
    if (UsesKeyboard())
        CursorsShowLock_State(false);
    if (emote.lockMovement) {
        Player_LockMoveState(true);
        Start("PlayerUnlock_Buff", After(length, [this] { Player_LockMoveState(false); }));
    }
    // Applied either way: an emote that does not lock the camera frees it at once, without waiting
    // for the clip.
    Camera_LockState(emote.lockCamera);
    if (emote.lockCamera)
        Start("CameraUnlock_Buff", After(length, [this] { Camera_LockState(false); }));
}

void EasyEmotes::MenuHide_Solo()
{
    events.onClose.Fire();
    PlayCloseState();
    RestoreInteraction();
    Highlights_Clear();
    menuState = false;
    PutAway();
}

Routine EasyEmotes::HideReturnBuff()
{
    PlayCloseState();
    co_await Seconds(Slot(emotes, curEmote).emoteAnim->length);
    PlayOpenState();
    if (lockPlayer)
        Player_LockState(true);
    if (UsesKeyboard()) {
        Camera_LockState(true);
        CursorsShowLock_State(true);
    }
}

void EasyEmotes::SetUnlocked(int number, bool unlocked)
{
    // A reference, so the change stays in the list and a later MenuValuesSet shows the same state.
    Emotes& emote = Slot(emotes, number);
    emote.unlocked = unlocked;
    ShowIfSet(emote.holder, unlocked);
}

void EasyEmotes::Highlights_Check(int pos)
{
    ShowOnly(emotes, &Emotes::highlight, pos);
}

void EasyEmotes::Highlights_Clear()
{
    HideAll(emotes, &Emotes::highlight);
}

void EasyEmotes::GlobalName_Set(const std::string& newName)
{
    WriteIfSet(globalName, newName);
}

void EasyEmotes::Player_Find()
{
    CatchPlayerAnimator(playerAnim);
    EnsurePlayer();
}

void EasyEmotes::Player_Clear()
{
    playerAnim = {};
    ForgetPlayer();
}

void EmoteSound::OnStart()
{
    if (autoAdd)
        StartInit();
}

void EmoteSound::StartInit()
{
    // EasyEmotes::instance is set in OnCreate, and only with createInstance on, so the menu has to
    // be created before this can hand it the source.
    Forward(EasyEmotes::instance, &EasyEmotes::EmoteSource_Catch, source);
}

}  // namespace Quorvath
