/*
 * Registers the menu's fields and named operations for reflection and brings the menu to its
 * starting state. OnStart leads to StartInit at once, after a wait, or not at all, depending on
 * autoStart and delayStart. StartInit calls ResetState first, because the steps after it append to
 * lists that must be empty.
 */
#include "menus/messages/message_menu.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/kits/character/ui/tab_bar.h"
#include "platform/reflect/reflect.h"
#include "save/manager/ruvo_save.h"

namespace Quorvath {

// The three OPERATIONS lists follow the grouping of the class: notes, window with its dialogs,
// then lists with focus and highlights. Private helpers such as Place and Delete are not named
// here.
REFLECT(MessageMenu, BASE(LockingWindow),
        FIELDS(useDebug, menuSounds, confirmActions, denyActions, holder, anim, onOpenSelect, mainMenu, easyLock,
               menuItems, messageDisplay, messageWorldPrefab, worldParents, ratePosAction, rateNegAction,
               messDeleteAction, toolBarSel, messMenuSave, createInstance, autoStart, delayStart, startWait,
               createOnStart, useCreateDelay, createWait, inputWait, menuRatePosButton, menuRateNegButton,
               menuDeleteMessage, ratePosButton, rateNegButton, deleteMessage, messRayHit, messRayDist,
               checkMaxMessages, maxMessages, useMessCreateDelay, messCreateDelay, createBasicMessages, messagesBasic,
               messageLibrary, showRateType, typePosRateCount, typeNegRateCount, maxRateCount, useAnim, showString,
               hideString, hideWait, usePlayerAnim, playerAnimString, useOpenSound, openSound, useCloseSound,
               closeSound, useMessCreateSound, messCreateSound, events, ruvoSave, playerAnim, messagesPlayer,
               messagesOther, messagesWorldPlayer, messagesWorldOther, menuSaved, tempMessAct, tempSelect,
               curConfirmAct, curDenyAct, curCatIndex, curMessSelect, confirmState, denyState, menuState, menuItemState,
               wordsState, worldInputsCheck, writtenState, readState, buffInput, oldTemplate, oldWords, tempMessage),
        OPERATIONS(StartInit, StartInit_Buff, MessagesWorld_Create, MessagesWorldCreate_Buff, Template_Set, Words_Set,
                   Message_Clear, Message_CreateInit, MessageCreate_Delay, MessCreateBuff, Message_Create,
                   MessageWorldPlayer_DestroyCatch, MessageUIPlayer_DestroyCheck, MessagePlayer_Destroy,
                   MessageOther_Destroy, Messages_Save, Messages_SaveSolo),
        OPERATIONS(Menu_Show, MenuShow_Delay, Menu_Hide, Menu_HideSolo, Menu_BuffHolder, Confirm_Show, Confirm_Hide,
                   Confirm_HideNoEvents, ConfirmClick_Invoke, Deny_Show, Deny_ShowDelayed, Deny_Hide, DenyClick_Invoke,
                   MenuItem_Show, MenuItem_Hide, MenuItems_HideCheck, BuffInput, Audio_Play, Player_Find, Player_Clear,
                   LockPlayer_State, MessageAction_Catch, WorldInputs_State),
        OPERATIONS(Words_Create, MessagesUI_Create, MessagesUI_Destroy, MessagesTab_Set, MainMenuCheck,
                   CategoryTab_Show, CategoryTab_Select, Category_Select, TemplatesSelectable_OnOpen,
                   CategorySelectable_OnOpen, WordsSelectable_OnOpen, Written_SelectableSet, WrittenTop_SelectableSet,
                   Read_SelectableSet, ReadTop_SelectableSet, CurrentMessage_Update, CurrentMessage_Clear,
                   SelectableTemp_Set, SelectableTemp_Clear, SelectableTemp_ClearDelay, Selectable_Select,
                   SelectableSelect_Delayed, Selectable_Clear, SelectableClear_Delayed, Highlights_MainMenuCheck,
                   Highlights_MainMenuHide, Highlights_TemplateCheck, Highlights_TemplateHide, Highlights_CategoryCheck,
                   Highlights_CategoryHide, Highlights_CategoryWordsCheck, Highlights_CategoryWordsHide,
                   Highlights_MessPlayerCheck, Highlights_MessPlayerHide, Highlights_MessOtherCheck,
                   Highlights_MessOtherHide));

void MessageMenu::OnCreate()
{
    // Without createInstance the shared pointer keeps what it held, so a menu can exist without
    // becoming the one that others find.
    if (createInstance)
        instance = this;
}

void MessageMenu::OnStart()
{
    FollowInput();
    // delayStart counts only together with autoStart. With autoStart off, nothing is read or built
    // until StartInit is called from elsewhere.
    if (autoStart && delayStart)
        Start("StartInit_Buff", StartInit_Buff());
    else if (autoStart)
        StartInit();
}

Routine MessageMenu::StartInit_Buff()
{
    // StartInit copies the saved notes once, so notes that load after this wait would not reach
    // the menu's lists.
    co_await Seconds(startWait);
    StartInit();
}

void MessageMenu::ResetState()
{
    // The composed text is not reset here; StartInit does that through Message_Clear, which also
    // blanks the labels.
    lockWait = 0;
    confirmState = denyState = menuState = menuItemState = locked = false;
    worldInputsCheck = writtenState = readState = buffInput = false;
    // Slots count from 1, so 0 means that nothing is chosen.
    curConfirmAct = curDenyAct = curCatIndex = curMessSelect = 0;
    tempMessAct = {};
    tempSelect = {};
    // StartInit and MessagesWorld_Create append to these lists, so old entries would mix with the
    // new ones and shift their slots.
    messagesPlayer.clear();
    messagesOther.clear();
    messagesWorldPlayer.clear();
    messagesWorldOther.clear();
    // Words_Create appends rows too, and their callbacks find a row by its slot. Rows left in
    // front would make slot 1 mean an old row.
    menuSaved = {};
}

}  // namespace Quorvath
