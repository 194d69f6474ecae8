/*
 * Gives each list row its sounds and a way for others to listen for focus and clicks. At the start
 * a row hooks its own sounds through the same two listener methods, and the clips are played by
 * the message menu, so a row needs no audio source.
 */
#include "menus/messages/message_rows.h"

#include "menus/messages/message_menu.h"
#include "platform/audio/audio_clip.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/text.h"
#include "save/connector.h"

namespace Quorvath {

REFLECT(MessageRow,
        FIELDS(useSelectSound, selectSound, useClickSound, clickSound, blank, button, eventTrigger, highlight),
        OPERATIONS(StartInit, Audio_Play));
REFLECT(MessageHolder, BASE(MessageRow), FIELDS(area, message, onSelect, ratePos, rateNeg));
REFLECT(MessageUIHolder, BASE(MessageRow), FIELDS(text, blocker, content, canvasGroup, tabScroll));

void MessageRow::StartInit()
{
    // The flag is read once, here, but the clip is read at each event, so a clip assigned later is
    // the one heard.
    if (useSelectSound)
        WhenPointedAt(*this, [this] { Audio_Play(selectSound); });
    if (useClickSound)
        WhenClicked(*this, [this] { Audio_Play(clickSound); });
}

void MessageRow::Audio_Play(Ref<AudioClip> clip)
{
    Forward(MessageMenu::instance, &MessageMenu::Audio_Play, clip);
}

void MessageRow::WhenPointedAt(Component& owner, const std::function<void()>& listener)
{
    if (!eventTrigger)
        return;
    // Entries are taken by reference because the listener must land in the trigger itself, not in
    // a copy.
    for (EventTrigger::Entry& entry : eventTrigger->triggers) {
        if (entry.event == UiEvent::PointerEnter || entry.event == UiEvent::Select)
            entry.callback.Add(&owner, listener);
    }
}

void MessageRow::WhenClicked(Component& owner, const std::function<void()>& listener)
{
    if (button)
        button->onClick.Add(&owner, listener);
}

}  // namespace Quorvath
