/*
 * Builds the menu's rows for templates, categories, words and placed notes, and moves focus and
 * highlights among them. Rows are tied to their data by slot: a callback captures the slot and
 * looks the entry up when it fires, so a list and its rows must keep the same order. Choosing a
 * category stores curCatIndex, which the word rows then rely on until a word is set. Note rows are
 * rebuilt as a whole, because deleting a note shifts the slots after it.
 */
#include "menus/basic/select_helper.h"
#include "menus/messages/message_menu.h"
#include "menus/messages/message_rows.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "save/connector.h"
#include "save/cues.h"

namespace Quorvath {
namespace {

using Row = MessageRecords::MenuSaveWords_Template;

/// Lets a list settle before the focus moves into it.
constexpr float FocusWait = 0.05f;

/// Makes a row of a composing list and notes its parts in `row`. Empty for a template without a holder.
Ref<MessageUIHolder> MakeRow(Row& row, const std::string& text, Ref<Object> prefab, Ref<Object> list,
                             Ref<ScrollBar> scrollBar)
{
    const Ref<Object> object = Instantiate(prefab, list);
    object->SetName(text);
    row.name = text;
    if (const Ref<SelectHelper> helper = object->Get<SelectHelper>()) {
        helper->scrollBar = scrollBar;
        helper->parent = list;
    }
    // The name is stored before the holder is looked up, so a template without one still leaves a
    // named entry, only with no button or highlight.
    const Ref<MessageUIHolder> parts = object->Get<MessageUIHolder>();
    if (parts) {
        row.button = parts->button;
        row.highlight = parts->highlight;
        WriteIfSet(parts->text, text);
    }
    return parts;
}

void Cover(Ref<Object> blocker, Ref<CanvasGroup> group, bool covered)
{
    // The blocker and the group change together, and either may be absent: AddCategoryRow, for
    // instance, passes no blocker.
    ShowIfSet(blocker, covered);
    if (group)
        group->interactable = !covered;
}

}  // namespace

void MessageMenu::Words_Create()
{
    // The two lists are independent: a missing template prefab leaves out the templates but not
    // the words. The words need both of their prefabs, one for the rows and one for the tabs.
    if (messageDisplay.templatePrefab) {
        for (int slot = 1; slot <= Count(messageLibrary.messageTemplates); ++slot)
            AddTemplateRow(slot);
    }
    if (messageDisplay.wordsPrefab && messageDisplay.wordsHolderPrefab) {
        for (int slot = 1; slot <= Count(messageLibrary.messageWords); ++slot)
            AddCategoryRow(slot);
    }
}

void MessageMenu::AddTemplateRow(int slot)
{
    // The entry is appended before MakeRow can come back empty, so entry n always belongs to
    // template n, whatever its prefab contains.
    const auto parts =
        MakeRow(menuSaved.tempSaved.emplace_back(), Slot(messageLibrary.messageTemplates, slot).template_,
                messageDisplay.templatePrefab, messageDisplay.templatesParent, messageDisplay.templatesScroll);
    if (!parts)
        return;
    parts->WhenPointedAt(*this, [this, slot] { Highlights_TemplateCheck(slot); });
    // The slot is captured by value, since the loop that supplies it has long ended when the click
    // comes.
    parts->WhenClicked(*this, [this, slot] {
        Template_Set(slot);
        Highlights_TemplateHide();
    });
}

void MessageMenu::AddCategoryRow(int slot)
{
    const Message_Words& words = Slot(messageLibrary.messageWords, slot);
    // This reference serves only while the row is being built. The callbacks below go by slot
    // instead, so they do not depend on where the entry is stored later.
    MenuSave_Template& category = menuSaved.catSaved.emplace_back();
    const auto parts = MakeRow(category, words.category, messageDisplay.wordsPrefab, messageDisplay.categoriesParent,
                               messageDisplay.categoryScroll);
    const Ref<Object> tab = Instantiate(messageDisplay.wordsHolderPrefab, messageDisplay.wordsTabsHolder);
    tab->SetName(words.category + "_Tab");

    if (parts) {
        // The tab prefab must carry a MessageUIHolder of its own, from which the word list, scroll
        // bar and cover are taken.
        const MessageUIHolder& tabParts = *tab->Get<MessageUIHolder>();
        category.tabHolder = tab;
        category.blocker = tabParts.blocker;
        category.content = tabParts.content;
        category.canvasGroup = tabParts.canvasGroup;
        category.tabScroll = tabParts.tabScroll;
        // A new tab starts out not interactable, so its words cannot be used until
        // CategoryTab_Select uncovers it. Its blocker is left as the prefab has it.
        Cover({}, category.canvasGroup, true);

        // Clicking chooses the category and moves into its words, while pointing only previews its
        // tab and leaves curCatIndex alone.
        parts->WhenClicked(*this, [this, slot] { CategoryTab_Select(slot); });
        parts->WhenPointedAt(*this, [this, slot] {
            CategoryTab_Show(slot);
            Highlights_CategoryCheck(slot);
        });
    }
    // The words come last because their rows are parented to category.content and use
    // category.tabScroll, both filled in above.
    for (int word = 1; word <= Count(words.categoryWords); ++word)
        AddWordRow(category, Slot(words.categoryWords, word).words, word);
}

void MessageMenu::AddWordRow(MenuSave_Template& category, const std::string& word, int slot)
{
    const auto parts = MakeRow(category.catWordsSave.emplace_back(), word, messageDisplay.wordsPrefab, category.content,
                               category.tabScroll);
    if (!parts)
        return;
    parts->WhenPointedAt(*this, [this, slot] { Highlights_CategoryWordsCheck(slot); });
    // Only the word's slot is captured; Words_Set takes the category from curCatIndex, which
    // CategoryTab_Select has set. Words_Set then returns curCatIndex to 0, so the highlights are
    // cleared across all categories and not just in the chosen one.
    parts->WhenClicked(*this, [this, slot] {
        Words_Set(slot);
        Highlights_CategoryHide();
        Highlights_CategoryWordsHide();
    });
}

void MessageMenu::MessagesUI_Create()
{
    if (!messageDisplay.messageUIPrefab)
        return;
    // Removing the old rows first lets this be called again after a change without listing a note
    // twice.
    MessagesUI_Destroy();
    AddNoteRows(messagesWorldPlayer, messageDisplay.writtenParent, &MessageMenu::Highlights_MessPlayerCheck);
    AddNoteRows(messagesWorldOther, messageDisplay.readParent, &MessageMenu::Highlights_MessOtherCheck);
}

void MessageMenu::AddNoteRows(std::vector<PlacedNote>& notes, Ref<Object> parent, void (MessageMenu::*highlight)(int))
{
    for (int slot = 1; slot <= Count(notes); ++slot) {
        PlacedNote& note = Slot(notes, slot);
        note.messageUI = Instantiate(messageDisplay.messageUIPrefab, parent);

        // The row prefab must carry a MessageHolder; the labels inside it are optional.
        MessageHolder& row = *note.messageUI->Get<MessageHolder>();
        WriteIfSet(row.area, note.area);
        WriteIfSet(row.message, note.message);
        WriteIfSet(row.ratePos, std::to_string(note.ratePos));
        WriteIfSet(row.rateNeg, std::to_string(note.rateNeg));
        // Pointing at a row also records it in curMessSelect, which is the slot that
        // MessageUIPlayer_DestroyCheck deletes. The captured slot holds only while the list is
        // unchanged: once note 2 of 3 is deleted, the former third note is slot 2 and needs a new
        // row.
        row.WhenPointedAt(*this, [this, slot, highlight] {
            (this->*highlight)(slot);
            CurrentMessage_Update(slot);
        });
        note.messUIHighlight = row.highlight;
        note.messUIOnSelect = row.onSelect;
    }
}

void MessageMenu::MessagesUI_Destroy()
{
    for (auto* notes : {&messagesWorldPlayer, &messagesWorldOther}) {
        // The exchange empties messageUI as the row goes, so an empty messageUI means that the
        // note has no row. Delete uses this to decide whether to rebuild the lists.
        for (PlacedNote& note : *notes)
            DestroyNow(std::exchange(note.messageUI, {}));
    }
}

void MessageMenu::MessagesTab_Set(int tab)
{
    constexpr int ComposeTab = 1;
    constexpr int OwnTab = 2;
    constexpr int OthersTab = 3;

    // An unknown tab changes nothing, so the previous tab's state stays in force.
    if (tab < ComposeTab || tab > OthersTab)
        return;
    // The states also need notes to act on, while the action hints below follow the tab alone. On
    // tab 2 with no own notes, writtenState is false but the delete hint shows.
    writtenState = tab == OwnTab && !messagesPlayer.empty();
    readState = tab == OthersTab && !messagesOther.empty();
    ShowIfSet(ratePosAction, tab == OthersTab);
    ShowIfSet(rateNegAction, tab == OthersTab);
    ShowIfSet(messDeleteAction, tab == OwnTab);
}

void MessageMenu::MainMenuCheck(int pos)
{
    // A menu without main entries is allowed. Otherwise pos must be one of its slots, and Compose
    // and Message_Clear pass PlaceEntry, which is 3.
    if (const auto button = mainMenu.empty() ? nullptr : Slot(mainMenu, pos).button)
        button->interactable = !tempMessage.empty();
}

void MessageMenu::CategoryTab_Show(int slot)
{
    ShowOnly(menuSaved.catSaved, &Row::tabHolder, slot);
}

void MessageMenu::CategoryTab_Select(int slot)
{
    // This must be set before WordsSelectable_OnOpen, which finds the words through it.
    curCatIndex = slot;
    // The category list is covered and the chosen tab uncovered, so only one of the two levels
    // takes input at a time.
    CoverCategories(true);
    if (!menuSaved.catSaved.empty())
        Cover(Slot(menuSaved.catSaved, slot).blocker, Slot(menuSaved.catSaved, slot).canvasGroup, false);
    WordsSelectable_OnOpen(FocusWait);
}

void MessageMenu::Category_Select(int /*slot*/)
{
    // The slot passed in is ignored: the way back leads to curCatIndex, the category whose words
    // were open.
    wordsState = false;
    CoverCategories(false);
    CoverWordTabs();
    Debounce();
    // After Words_Set curCatIndex is 0, which is no slot, so the focus is then left where it is.
    if (HasSlot(menuSaved.catSaved, curCatIndex))
        FocusRow(Slot(menuSaved.catSaved, curCatIndex), FocusWait);
}

void MessageMenu::TemplatesSelectable_OnOpen(float delay)
{
    if (!menuSaved.tempSaved.empty())
        FocusRow(menuSaved.tempSaved.front(), delay);
}

void MessageMenu::CategorySelectable_OnOpen(float delay)
{
    wordsState = false;
    if (menuSaved.catSaved.empty())
        return;
    // The list may still be covered from an earlier visit to the words, and its rows must be
    // interactable before one is focused.
    CoverCategories(false);
    Forward(messageDisplay.categoryScroll, &ScrollBar::SetValue, 1.0f);
    FocusRow(menuSaved.catSaved.front(), delay);
}

void MessageMenu::WordsSelectable_OnOpen(float delay)
{
    if (menuSaved.catSaved.empty())
        return;
    // A category must have been chosen and must hold at least one word, since the focus goes to
    // its first.
    FocusRow(Slot(Slot(menuSaved.catSaved, curCatIndex).catWordsSave, 1), delay);
    wordsState = true;
}

void MessageMenu::CoverCategories(bool covered)
{
    Cover(messageDisplay.categoryBlocker, messageDisplay.categoryCG, covered);
}

void MessageMenu::CoverWordTabs()
{
    // All tabs are covered, not just the chosen one, so this works whatever curCatIndex holds.
    for (const MenuSave_Template& category : menuSaved.catSaved)
        Cover(category.blocker, category.canvasGroup, true);
}

void MessageMenu::FocusRow(const Row& row, float delay)
{
    // A row without a button replaces the remembered target with nothing, so the delayed selection
    // does not fall back on an earlier target.
    SelectableTemp_Set(row.button ? Ref<Object>(row.button->Owner()) : nullptr);
    SelectableSelect_Delayed(delay);
}

void MessageMenu::FocusNote(const std::vector<PlacedNote>& notes, int slot)
{
    // Slot 1 of an empty list is a normal request: MessageUIPlayer_DestroyCheck makes it after the
    // last own note is deleted.
    if (!HasSlot(notes, slot))
        return;
    Selectable_Clear();
    SelectableTemp_Set(Slot(notes, slot).messUIOnSelect);
    SelectableSelect_Delayed(FocusWait);
}

void MessageMenu::Highlights_MainMenuCheck(int pos)
{
    ShowOnly(mainMenu, &Menu_Main::highlight, pos);
}

void MessageMenu::Highlights_MainMenuHide()
{
    HideAll(mainMenu, &Menu_Main::highlight);
}

void MessageMenu::Highlights_TemplateCheck(int pos)
{
    ShowOnly(menuSaved.tempSaved, &Row::highlight, pos);
}

void MessageMenu::Highlights_TemplateHide()
{
    HideAll(menuSaved.tempSaved, &Row::highlight);
}

void MessageMenu::Highlights_CategoryCheck(int pos)
{
    ShowOnly(menuSaved.catSaved, &Row::highlight, pos);
}

void MessageMenu::Highlights_CategoryHide()
{
    HideAll(menuSaved.catSaved, &Row::highlight);
}

void MessageMenu::Highlights_CategoryWordsCheck(int pos)
{
    // ShowOnly below reaches just the chosen category's words, so a highlight left in another
    // category has to be cleared first.
    Highlights_CategoryWordsHide();
    // The pointer can cross a tab's words before any category has been chosen.
    if (HasSlot(menuSaved.catSaved, curCatIndex))
        ShowOnly(Slot(menuSaved.catSaved, curCatIndex).catWordsSave, &Row::highlight, pos);
}

void MessageMenu::Highlights_CategoryWordsHide()
{
    for (const MenuSave_Template& category : menuSaved.catSaved)
        HideAll(category.catWordsSave, &Row::highlight);
}

void MessageMenu::Highlights_MessPlayerCheck(int pos)
{
    // AddNoteRows receives this method as a pointer and calls it with the row's slot, so pos
    // follows the order of messagesWorldPlayer.
    ShowOnly(messagesWorldPlayer, &PlacedNote::messUIHighlight, pos);
}

void MessageMenu::Highlights_MessPlayerHide()
{
    HideAll(messagesWorldPlayer, &PlacedNote::messUIHighlight);
}

void MessageMenu::Highlights_MessOtherCheck(int pos)
{
    // The counterpart for others' notes; the two lists are highlighted separately, and lighting a
    // row here leaves the own notes as they are.
    ShowOnly(messagesWorldOther, &PlacedNote::messUIHighlight, pos);
}

void MessageMenu::Highlights_MessOtherHide()
{
    HideAll(messagesWorldOther, &PlacedNote::messUIHighlight);
}

}  // namespace Quorvath
