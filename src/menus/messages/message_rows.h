#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;
class Button;
class CanvasGroup;
class EventTrigger;
class ScrollBar;
class Text;

/// What every row of the message menu's lists has: a button, a highlight, and sounds for both.
class MessageRow : public Component {
public:
    bool useSelectSound = false;
    Ref<AudioClip> selectSound;
    bool useClickSound = false;
    Ref<AudioClip> clickSound;
    bool blank = false;
    Ref<Button> button;
    Ref<EventTrigger> eventTrigger;
    Ref<Object> highlight;

    void OnStart() override { StartInit(); }

    void StartInit();
    static void Audio_Play(Ref<AudioClip> clip);

    /// Listens for the pointer or the focus reaching the row, through the entries that its event trigger has for them.
    void WhenPointedAt(Component& owner, const std::function<void()>& listener);
    void WhenClicked(Component& owner, const std::function<void()>& listener);
};

/// The row of a note.
class MessageHolder : public MessageRow {
public:
    Ref<Text> area;
    Ref<Text> message;
    /// What takes the focus.
    Ref<Object> onSelect;
    Ref<Text> ratePos;
    Ref<Text> rateNeg;
};

/// The row of a template, a category or a word; or the tab that holds a category's words.
class MessageUIHolder : public MessageRow {
public:
    Ref<Text> text;
    Ref<Object> blocker;
    Ref<Object> content;
    Ref<CanvasGroup> canvasGroup;
    Ref<ScrollBar> tabScroll;
};

}  // namespace Quorvath
