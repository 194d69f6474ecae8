#pragma once

#include "platform/scene/component.h"
#include "save/records/ruvo_data.h"

namespace Quorvath {

class Animator;
class Button;
class CanvasGroup;
class ScrollBar;
class Text;

/// The records that the message menu is made of.
struct MessageRecords {
    // The library that notes are composed from, and the designers' fixed notes.

    struct Message_Templates {
        /// A sentence with "****" where the word goes.
        std::string template_;
    };

    struct Message_CategoryWord {
        std::string words;
    };

    struct Message_Words {
        std::string category;
        std::vector<Message_CategoryWord> categoryWords;
    };

    struct Message_Library {
        std::vector<Message_Templates> messageTemplates;
        std::vector<Message_Words> messageWords;
    };

    struct Messages_Basic {
        std::string name;
        std::string message;
        Vec3 position;
        Quat rotation;
    };

    // The notes in the world.

    /// A saved note as it lies in the world and, while the window is open, in its list.
    struct PlacedNote : SavedNote {
        Ref<Object> messageWorld;
        Ref<Object> messageUI;
        Ref<Object> messUIHighlight;
        Ref<Object> messUIOnSelect;
    };

    using MessagesWorld_Player = PlacedNote;
    using MessagesWorld_Other = PlacedNote;

    struct WorldParents {
        Ref<Object> basicParent;
        Ref<Object> playerParent;
        Ref<Object> otherParent;
    };

    // The window, its sub-windows and its dialogs.

    struct Events {
        Callbacks<> onShow;
        Callbacks<> onHide;
        Callbacks<> onHideSolo;
    };

    struct Panel {
        Ref<Object> holder;
        bool useAnim = false;
        Ref<Animator> anim;
        std::string openString;
        std::string closeString;
        float hideWait = 0;

        void Appear() const;
        void PlayCloseState() const;
    };

    struct Menu_Items : Panel {
        std::string name;
        Events events;
        bool isActive = false;
    };

    struct Action_Buttons {
        std::string name;
        Ref<Text> text;
        Ref<Button> button;
    };

    struct Action_ButtonValues {
        std::string text;
        Callbacks<> onClick;
    };

    struct ActionDisp_Events {
        Callbacks<> onShow;
        Callbacks<> onHide;
    };

    /// One question or notice, with a value for each of the dialog's buttons.
    struct Action_Values {
        std::string name;
        std::string header;
        std::vector<Action_ButtonValues> buttonValues;
        ActionDisp_Events displayEvents;
        bool blank = false;
    };

    /// A dialog, and every action that it can be opened for.
    struct Menu_Actions : Panel {
        Ref<Text> headerText;
        std::vector<Action_Buttons> actionButtons;
        std::vector<Action_Values> actionValues;
    };

    // The window's lists.

    struct Menu_Main {
        std::string name;
        Ref<Object> highlight;
        Ref<Button> button;
    };

    struct Messages_Display {
        Ref<Text> currentMessage;
        Ref<Text> templateText;
        Ref<Text> wordsText;
        Ref<Object> writtenParent;
        Ref<Object> readParent;
        Ref<Object> templatesParent;
        Ref<Object> categoriesParent;
        Ref<Object> wordsTabsHolder;
        /// Covers the categories while a word tab has the focus.
        Ref<Object> categoryBlocker;
        Ref<CanvasGroup> categoryCG;
        Ref<ScrollBar> categoryScroll;
        Ref<ScrollBar> templatesScroll;
        Ref<Object> messageUIPrefab;
        Ref<Object> templatePrefab;
        /// Serves for categories too.
        Ref<Object> wordsPrefab;
        Ref<Object> wordsHolderPrefab;
    };

    struct MenuSaveWords_Template {
        std::string name;
        Ref<Button> button;
        Ref<Object> highlight;
        // These four belong to a category's word tab.
        Ref<Object> tabHolder;
        Ref<Object> content;
        Ref<CanvasGroup> canvasGroup;
        Ref<ScrollBar> tabScroll;
    };

    /// The row of a template or of a category.
    struct MenuSave_Template : MenuSaveWords_Template {
        Ref<Object> blocker;
        std::vector<MenuSaveWords_Template> catWordsSave;
    };

    struct Menu_Saved {
        std::vector<MenuSave_Template> tempSaved;
        std::vector<MenuSave_Template> catSaved;
    };
};

/// A library and fixed notes: a preset for authoring.
class MessageMenu_Save : public Asset {
public:
    std::vector<MessageRecords::Messages_Basic> messagesBasic;
    MessageRecords::Message_Library messageLibrary;
};

}  // namespace Quorvath
