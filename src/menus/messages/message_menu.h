#pragma once

#include "menus/basic/focusing.h"
#include "menus/messages/message_action.h"
#include "menus/messages/message_records.h"
#include "save/windows/locking_window.h"

namespace Quorvath {

class AudioClip;
class AudioSource;
class Ruvo_Save;
class TabBar;

/// The notes on the ground: the window in which the player composes, lists and deletes them, and the buttons that apply
/// while one is being read. Bindings open the window and hold the player. Every `slot` and `pos` counts from 1.
class MessageMenu : public Refocusing<LockingWindow>, public MessageRecords {
public:
    static inline Ref<MessageMenu> instance;

    bool useDebug = false;
    Ref<AudioSource> menuSounds;
    Menu_Actions confirmActions;
    Menu_Actions denyActions;
    Ref<Object> holder;
    Ref<Animator> anim;
    Ref<Object> onOpenSelect;
    std::vector<Menu_Main> mainMenu;
    Ref<vEasyLock> easyLock;
    std::vector<Menu_Items> menuItems;
    Messages_Display messageDisplay;
    Ref<Object> messageWorldPrefab;
    WorldParents worldParents;
    Ref<Object> ratePosAction;
    Ref<Object> rateNegAction;
    Ref<Object> messDeleteAction;
    Ref<TabBar> toolBarSel;
    Ref<MessageMenu_Save> messMenuSave;

    bool createInstance = false;
    bool autoStart = false;
    bool delayStart = false;
    /// Must leave the save manager time to load.
    float startWait = 0;
    bool createOnStart = false;
    bool useCreateDelay = false;
    float createWait = 0;

    float inputWait = 0;
    GenericInput menuRatePosButton{"Return", "A", "A"};
    GenericInput menuRateNegButton{"Return", "A", "A"};
    GenericInput menuDeleteMessage{"Return", "A", "A"};
    GenericInput ratePosButton{"Return", "A", "A"};
    GenericInput rateNegButton{"Return", "A", "A"};
    GenericInput deleteMessage{"Return", "A", "A"};

    LayerMask messRayHit;
    float messRayDist = 0;
    bool checkMaxMessages = false;
    int maxMessages = 0;
    bool useMessCreateDelay = false;
    float messCreateDelay = 0;
    bool createBasicMessages = false;
    std::vector<Messages_Basic> messagesBasic;
    Message_Library messageLibrary;

    bool showRateType = false;
    int typePosRateCount = 0;
    int typeNegRateCount = 0;
    int maxRateCount = 0;

    bool useAnim = false;
    std::string showString;
    std::string hideString;
    float hideWait = 0;
    bool usePlayerAnim = false;
    std::string playerAnimString;
    bool useOpenSound = false;
    Ref<AudioClip> openSound;
    bool useCloseSound = false;
    Ref<AudioClip> closeSound;
    bool useMessCreateSound = false;
    Ref<AudioClip> messCreateSound;
    Events events;

    Ref<Ruvo_Save> ruvoSave;
    Ref<Animator> playerAnim;
    std::vector<Ruvo_Messages::Messages_Player> messagesPlayer;
    std::vector<Ruvo_Messages::Messages_Other> messagesOther;
    std::vector<MessagesWorld_Player> messagesWorldPlayer;
    std::vector<MessagesWorld_Other> messagesWorldOther;
    Menu_Saved menuSaved;
    /// The note that was read last.
    Ref<MessageAction> tempMessAct;
    int curConfirmAct = 0;
    int curDenyAct = 0;
    int curCatIndex = 0;
    int curMessSelect = 0;
    bool confirmState = false;
    bool denyState = false;
    bool menuState = false;
    bool menuItemState = false;
    /// A category's words have the focus.
    bool wordsState = false;
    /// The display shows a note that can be deleted or rated.
    bool worldInputsCheck = false;
    /// The list of own notes, or of others', is on show and not empty.
    bool writtenState = false;
    bool readState = false;
    bool buffInput = false;
    std::string oldTemplate;
    std::string oldWords;
    /// The composed note; empty while there is none.
    std::string tempMessage;

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    // Composing, placing and storing.

    void StartInit();
    Routine StartInit_Buff();
    /// Adds every note to the world, whichever area it names.
    void MessagesWorld_Create();
    Routine MessagesWorldCreate_Buff();
    void Template_Set(int slot);
    void Words_Set(int slot);
    void Message_Clear();
    /// Closes the window and has the composed note placed, unless the player has too many.
    void Message_CreateInit();
    void MessageCreate_Delay(float delay) { Restart("MessCreateBuff", MessCreateBuff(delay)); }
    Routine MessCreateBuff(float delay);
    void Message_Create();
    /// Deletes the own note that is being read.
    void MessageWorldPlayer_DestroyCatch();
    /// Deletes the own note of the focused row.
    void MessageUIPlayer_DestroyCheck();
    void MessagePlayer_Destroy(int slot);
    void MessageOther_Destroy(int slot);
    void Messages_Save();
    void Messages_SaveSolo();

    // The window and its dialogs.

    void Menu_Show();
    void MenuShow_Delay(float delay);
    /// Forgets the composed note.
    void Menu_Hide();
    /// Keeps the composed note and lets the player go.
    void Menu_HideSolo();
    Routine Menu_BuffHolder();
    void Confirm_Show(int action) { ShowDialog(Confirm(), action); }
    void Confirm_Hide() { Start("ConfirmHide_Buff", HideDialog(Confirm(), true)); }
    void Confirm_HideNoEvents() { Start("ConfirmHideNoEvents_Buff", HideDialog(Confirm(), false)); }
    void ConfirmClick_Invoke(int slot) { Click(Confirm(), slot); }
    void Deny_Show(int action) { ShowDialog(Deny(), action); }
    void Deny_ShowDelayed(int action);
    void Deny_Hide() { Start("DenyHide_Buff", HideDialog(Deny(), true)); }
    void DenyClick_Invoke(int slot) { Click(Deny(), slot); }
    void MenuItem_Show(int slot);
    void MenuItem_Hide(int slot);
    void MenuItems_HideCheck();
    Routine BuffInput();
    void Audio_Play(Ref<AudioClip> clip) const;
    void Player_Find();
    void Player_Clear();
    void LockPlayer_State(bool state);
    void MessageAction_Catch(Ref<MessageAction> newMessAct) { tempMessAct = newMessAct; }
    void WorldInputs_State(bool state) { worldInputsCheck = state; }

    // The lists.

    void Words_Create();
    void MessagesUI_Create();
    void MessagesUI_Destroy();
    /// 1 for composing, 2 for own notes, 3 for others'.
    void MessagesTab_Set(int tab);
    /// Makes a main entry usable exactly while a note is composed.
    void MainMenuCheck(int pos);
    void CategoryTab_Show(int slot);
    /// Moves from a category into its words.
    void CategoryTab_Select(int slot);
    /// Moves back from the words to the chosen category.
    void Category_Select(int slot);
    void TemplatesSelectable_OnOpen(float delay);
    void CategorySelectable_OnOpen(float delay);
    void WordsSelectable_OnOpen(float delay);
    void Written_SelectableSet() { FocusNote(messagesWorldPlayer, curMessSelect); }
    void WrittenTop_SelectableSet() { FocusNote(messagesWorldPlayer, 1); }
    void Read_SelectableSet() { FocusNote(messagesWorldOther, curMessSelect); }
    void ReadTop_SelectableSet() { FocusNote(messagesWorldOther, 1); }
    void CurrentMessage_Update(int slot) { curMessSelect = slot; }
    void CurrentMessage_Clear() { curMessSelect = 0; }

    void Highlights_MainMenuCheck(int pos);
    void Highlights_MainMenuHide();
    void Highlights_TemplateCheck(int pos);
    void Highlights_TemplateHide();
    void Highlights_CategoryCheck(int pos);
    void Highlights_CategoryHide();
    void Highlights_CategoryWordsCheck(int pos);
    void Highlights_CategoryWordsHide();
    void Highlights_MessPlayerCheck(int pos);
    void Highlights_MessPlayerHide();
    void Highlights_MessOtherCheck(int pos);
    void Highlights_MessOtherHide();

private:
    /// The main entry that places the composed note.
    static constexpr int PlaceEntry = 3;

    struct Dialog {
        Menu_Actions& actions;
        int& action;
        bool& isOpen;
    };

    bool HasControls() const override { return menuState || worldInputsCheck; }
    Ref<vEasyLock> LockService() const override { return easyLock; }
    void AdaptToJoystick() override;

    void ResetState();
    void Compose();
    Ref<Object> Player() const;
    PlacedNote Place(const SavedNote& note, MessageAction::MessageType type, Ref<Object> parent) const;
    SavedNote NewNote(Vec3 position, Quat rotation) const;
    void Delete(int slot, std::vector<PlacedNote>& placed, std::vector<SavedNote>& records,
                std::vector<SavedNote> Ruvo_Messages::*saved);

    Dialog Confirm() { return {confirmActions, curConfirmAct, confirmState}; }
    Dialog Deny() { return {denyActions, curDenyAct, denyState}; }
    void ShowDialog(Dialog dialog, int action);
    Routine HideDialog(Dialog dialog, bool firesEvents);
    static void Click(Dialog dialog, int slot);
    void BeginClosing();
    void Debounce() { Start("BuffInput", BuffInput()); }
    void PollWindow();
    void PollMainPage();
    void PollWorld();
    bool Takes(const GenericInput& button);
    void Ask(int question);

    void AddTemplateRow(int slot);
    void AddCategoryRow(int slot);
    void AddWordRow(MenuSave_Template& category, const std::string& word, int slot);
    void AddNoteRows(std::vector<PlacedNote>& notes, Ref<Object> parent, void (MessageMenu::*highlight)(int));
    void CoverCategories(bool covered);
    void CoverWordTabs();
    void FocusRow(const MenuSaveWords_Template& row, float delay);
    void FocusNote(const std::vector<PlacedNote>& notes, int slot);
};

}  // namespace Quorvath
