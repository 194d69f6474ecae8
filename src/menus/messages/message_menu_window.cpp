/*
 * Polls the message window's keys once a frame and opens and closes the window, its sub-windows
 * and its dialogs. While the window is closed, keys act on a note in the world; while it is open,
 * they go to the main page, a dialog or a sub-window, as the state flags decide. Routines hold
 * back part of each closing so that animations can play out. Slot numbers count from 1 throughout.
 */
#include "menus/messages/message_menu.h"
#include "platform/kits/character/ui/tab_bar.h"
#include "platform/ui/button.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/player/player_animator.h"

namespace Quorvath {
namespace {

// The confirm dialog's actions that the menu opens by itself.
constexpr int AskToDiscard = 2;
// This picks the third entry of the dialog's actionValues. It is asked from the list in the window
// and 4 beside a note in the world, while the rating questions 5 and 6 serve both places.
constexpr int AskToDeleteListed = 3;
constexpr int AskToDeleteHere = 4;
constexpr int AskToRateUp = 5;
constexpr int AskToRateDown = 6;

// The buttons belong to the dialog and not to one question, so listeners left from the last
// question would fire along with the new ones.
void UnwireButtons(const MessageRecords::Menu_Actions& dialog)
{
    for (const MessageRecords::Action_Buttons& choice : dialog.actionButtons) {
        if (choice.button)
            choice.button->onClick.RemoveListeners();
    }
}

}  // namespace

void MessageMenu::OnFrame()
{
    if (locked)
        return;
    if (menuState)
        PollWindow();
    else if (worldInputsCheck && tempMessAct)
        PollWorld();
}

// Cancel goes to the innermost thing open: a lone dialog first, then a category's words, then the
// sub-window. With a dialog over the words, the first cancel closes just the dialog.
void MessageMenu::PollWindow()
{
    if (!confirmState && !denyState && !menuItemState) {
        PollMainPage();
    } else if (confirmState != denyState && Takes(cancel)) {
        Selectable_Clear();
        if (confirmState)
            Confirm_Hide();
        else
            Deny_Hide();
    } else if (menuItemState && wordsState && Takes(cancel)) {
        Selectable_Clear();
        Highlights_CategoryWordsHide();
        Category_Select(curCatIndex);
    } else if (menuItemState && Takes(cancel)) {
        Selectable_Clear();
        Highlights_CategoryHide();
        Highlights_TemplateHide();
        MenuItems_HideCheck();
    }
}

void MessageMenu::PollMainPage()
{
    // The delete key needs the written list alone, the rating keys the read list alone; when both
    // flags are equal, neither applies.
    const bool listsOwn = writtenState && !readState;
    const bool listsOthers = readState && !writtenState;

    // Cancel closes the window at once only while tempMessage is empty, so that a message in
    // progress is not lost without a question.
    if (tempMessage.empty() && Takes(cancel)) {
        Highlights_MainMenuHide();
        Menu_Hide();
    } else if (Takes(cancel)) {
        Ask(AskToDiscard);
    } else if (listsOwn && Takes(menuDeleteMessage)) {
        Ask(AskToDeleteListed);
    } else if (listsOthers && Takes(menuRatePosButton)) {
        Ask(AskToRateUp);
    } else if (listsOthers && Takes(menuRateNegButton)) {
        Ask(AskToRateDown);
    }
}

// OnFrame has already checked tempMessAct, which is why it is used here without a test.
void MessageMenu::PollWorld()
{
    const MessageAction::MessageType type = tempMessAct->messageType;
    if (type == MessageAction::MessageType::Player && Takes(deleteMessage))
        Confirm_Show(AskToDeleteHere);
    else if (type == MessageAction::MessageType::Other && Takes(ratePosButton))
        Confirm_Show(AskToRateUp);
    else if (type == MessageAction::MessageType::Other && Takes(rateNegButton))
        Confirm_Show(AskToRateDown);
}

bool MessageMenu::Takes(const GenericInput& button)
{
    return TakeRelease(button, buffInput);
}

void MessageMenu::Ask(int question)
{
    Selectable_Clear();
    Confirm_Show(question);
}

Routine MessageMenu::BuffInput()
{
    co_await Seconds(inputWait);
    buffInput = false;
}

void MessageMenu::AdaptToJoystick()
{
    Camera_LockState(false);
    CursorsShowLock_State(false);
}

void MessageMenu::Menu_Show()
{
    constexpr float FocusWait = 0.13f;

    events.onShow.Fire();
    MessagesUI_Create();
    Player_Find();
    ShowIfSet(holder, true);
    Forward(toolBarSel, &TabBar::Select, 0);
    if (useAnim)
        PlayIfSet(anim, showString);
    if (useOpenSound)
        Audio_Play(openSound);
    SelectableTemp_Set(onOpenSelect);
    SelectableSelect_Delayed(FocusWait);
    menuState = true;
}

void MessageMenu::MenuShow_Delay(float delay)
{
    Start("MenuShowDelay", After(delay, [this] { Menu_Show(); }));
}

// menuState stays true until Menu_BuffHolder ends, so with a hideWait of 0.5 the world keys stay
// off for that half second.
void MessageMenu::Menu_Hide()
{
    events.onHide.Fire();
    BeginClosing();
    Player_Clear();
    Message_Clear();
}

// Keeps the player and the message, unlike Menu_Hide, and drops menuState at once, so the world
// can be polled while the window is still closing.
void MessageMenu::Menu_HideSolo()
{
    menuState = false;
    events.onHideSolo.Fire();
    SuspendEquipWindow(false);
    Player_LockMeleeState(false);
    Camera_LockState(false);
    CursorsShowLock_State(false);
    LockPlayer_State(false);
    BeginClosing();
}

void MessageMenu::BeginClosing()
{
    SelectableTemp_Clear();
    if (useAnim)
        PlayIfSet(anim, hideString);
    if (useCloseSound)
        Audio_Play(closeSound);
    Start("Menu_BuffHolder", Menu_BuffHolder());
}

Routine MessageMenu::Menu_BuffHolder()
{
    // The holder and its rows must outlast the closing animation, or the window would empty in
    // full view.
    co_await Seconds(hideWait);
    ShowIfSet(holder, false);
    MessagesUI_Destroy();
    menuState = false;
    Debounce();
}

void MessageMenu::ShowDialog(Dialog dialog, int action)
{
    const Menu_Actions& panel = dialog.actions;
    dialog.action = action;
    Debounce();
    if (!panel.actionValues.empty())
        Slot(panel.actionValues, action).displayEvents.onShow.Fire();

    if (panel.holder && !panel.actionValues.empty()) {
        const Action_Values& values = Slot(panel.actionValues, action);
        WriteIfSet(panel.headerText, values.header);
        UnwireButtons(panel);
        // One slot number pairs a button with its value: button 2 shows the text of buttonValues 2
        // and fires that entry's onClick. The lambda copies dialog after its action was stored, so
        // a click finds the question on show.
        for (int slot = 1; slot <= Count(panel.actionButtons); ++slot) {
            const Action_Buttons& choice = Slot(panel.actionButtons, slot);
            WriteIfSet(choice.text, Slot(values.buttonValues, slot).text);
            choice.button->onClick.Add(this, [dialog, slot] { Click(dialog, slot); });
        }
    }
    if (panel.holder)
        panel.Appear();
    dialog.isOpen = true;
}

void MessageMenu::Deny_ShowDelayed(int action)
{
    constexpr float ShowWait = 0.1f;
    Start("DenyShowWait", After(ShowWait, [this, action] { Deny_Show(action); }));
}

void MessageMenu::Click(Dialog dialog, int slot)
{
    Slot(Slot(dialog.actions.actionValues, dialog.action).buttonValues, slot).onClick.Fire();
}

// On both paths isOpen falls only after a wait. With an animation the holder stays visible for
// hideWait; without one it vanishes first and 0.2 seconds still pass.
Routine MessageMenu::HideDialog(Dialog dialog, bool firesEvents)
{
    constexpr float PlainHideWait = 0.2f;

    const Menu_Actions& panel = dialog.actions;
    // A note can be placed without any question having been asked.
    if (firesEvents && HasSlot(panel.actionValues, dialog.action))
        Slot(panel.actionValues, dialog.action).displayEvents.onHide.Fire();

    if (panel.useAnim) {
        panel.PlayCloseState();
        co_await Seconds(panel.hideWait);
        ShowIfSet(panel.holder, false);
    } else {
        ShowIfSet(panel.holder, false);
        co_await Seconds(PlainHideWait);
    }
    UnwireButtons(panel);
    dialog.isOpen = false;
    Debounce();
}

void MessageMenu::MenuItem_Show(int slot)
{
    if (menuItems.empty())
        return;
    Menu_Items& item = Slot(menuItems, slot);
    item.events.onShow.Fire();
    item.Appear();
    item.isActive = menuItemState = true;
}

void MessageMenu::MenuItem_Hide(int slot)
{
    if (menuItems.empty())
        return;
    const Menu_Items& item = Slot(menuItems, slot);
    item.events.onHide.Fire();
    item.PlayCloseState();
    // The callback looks the item up again by slot, so no reference into menuItems has to survive
    // the wait. Until it runs, menuItemState keeps PollWindow off the main page.
    Start("MenuItemHide_Buff", After(item.hideWait, [this, slot] {
              ShowIfSet(Slot(menuItems, slot).holder, false);
              Slot(menuItems, slot).isActive = menuItemState = false;
          }));
}

void MessageMenu::MenuItems_HideCheck()
{
    for (int slot = 1; slot <= Count(menuItems); ++slot) {
        if (Slot(menuItems, slot).isActive)
            MenuItem_Hide(slot);
    }
    // Runs even if no item was active.
    Debounce();
}

void MessageMenu::Audio_Play(Ref<AudioClip> clip) const
{
    PlayAtSourceVolume(menuSounds, clip);
}

void MessageMenu::Player_Find()
{
    CatchPlayerAnimator(playerAnim);
    EnsurePlayer();
}

void MessageMenu::Player_Clear()
{
    playerAnim = {};
    ForgetPlayer();
}

void MessageMenu::LockPlayer_State(bool state)
{
    if (state)
        EnsurePlayer();
    LockWholePlayer(state);
}

}  // namespace Quorvath
