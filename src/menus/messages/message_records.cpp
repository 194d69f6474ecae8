/*
 * Describes the message menu's records to the reflection system, field by field, and implements
 * the two steps by which sub-windows and dialogs open and start to close. Records built on another
 * name it as their base and list just the fields they add.
 */
#include "menus/messages/message_records.h"

#include "platform/animation/animator.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(MessageRecords::Message_Templates, FIELDS(template_));
REFLECT(MessageRecords::Message_CategoryWord, FIELDS(words));
REFLECT(MessageRecords::Message_Words, FIELDS(category, categoryWords));
REFLECT(MessageRecords::Message_Library, FIELDS(messageTemplates, messageWords));
REFLECT(MessageRecords::Messages_Basic, FIELDS(name, message, position, rotation));
REFLECT(MessageMenu_Save, FIELDS(messagesBasic, messageLibrary));

// MessagesWorld_Player and MessagesWorld_Other are aliases of this type, so one registration
// serves both.
REFLECT(MessageRecords::PlacedNote, BASE(SavedNote), FIELDS(messageWorld, messageUI, messUIHighlight, messUIOnSelect));
REFLECT(MessageRecords::WorldParents, FIELDS(basicParent, playerParent, otherParent));

REFLECT(MessageRecords::Events, FIELDS(onShow, onHide, onHideSolo));
REFLECT(MessageRecords::Panel, FIELDS(holder, useAnim, anim, openString, closeString, hideWait));
// isActive is run-time state, written when a sub-window is shown or hidden, yet it is listed
// beside the set-up values.
REFLECT(MessageRecords::Menu_Items, BASE(MessageRecords::Panel), FIELDS(name, events, isActive));
REFLECT(MessageRecords::Action_Buttons, FIELDS(name, text, button));
REFLECT(MessageRecords::Action_ButtonValues, FIELDS(text, onClick));
REFLECT(MessageRecords::ActionDisp_Events, FIELDS(onShow, onHide));
REFLECT(MessageRecords::Action_Values, FIELDS(name, header, buttonValues, displayEvents, blank));
REFLECT(MessageRecords::Menu_Actions, BASE(MessageRecords::Panel), FIELDS(headerText, actionButtons, actionValues));

REFLECT(MessageRecords::Menu_Main, FIELDS(name, highlight, button));
REFLECT(MessageRecords::Messages_Display,
        FIELDS(currentMessage, templateText, wordsText, writtenParent, readParent, templatesParent, categoriesParent,
               wordsTabsHolder, categoryBlocker, categoryCG, categoryScroll, templatesScroll, messageUIPrefab,
               templatePrefab, wordsPrefab, wordsHolderPrefab));
REFLECT(MessageRecords::MenuSaveWords_Template,
        FIELDS(name, button, highlight, tabHolder, content, canvasGroup, tabScroll));
REFLECT(MessageRecords::MenuSave_Template, BASE(MessageRecords::MenuSaveWords_Template), FIELDS(blocker, catWordsSave));
REFLECT(MessageRecords::Menu_Saved, FIELDS(tempSaved, catSaved));

// The holder is shown first, so that the opening animation plays on a visible panel. Without
// useAnim or an openString, showing it is all that happens.
void MessageRecords::Panel::Appear() const
{
    ShowIfSet(holder, true);
    if (useAnim && !openString.empty())
        PlayIfSet(anim, openString);
}

// Only starts the animation. The caller has to wait for hideWait and then hide the holder, as
// HideDialog and MenuItem_Hide do.
void MessageRecords::Panel::PlayCloseState() const
{
    if (useAnim && !closeString.empty())
        PlayIfSet(anim, closeString);
}

}  // namespace Quorvath
