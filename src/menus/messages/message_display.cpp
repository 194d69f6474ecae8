#include "menus/messages/message_display.h"

#include "menus/messages/message_action.h"
#include "menus/messages/message_menu.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/text.h"
#include "save/connector.h"
#include "save/cues.h"
#include "save/hud/action_bar.h"

namespace Quorvath {
namespace {

using MessageType = MessageAction::MessageType;

bool IsMessageType(int type)
{
    return Reflect::TypeOf<MessageType>().FindEnumerator(type) != nullptr;
}

bool IsRated(const SavedNote& note)
{
    return note.ratePos > 0 || note.rateNeg > 0;
}

}  // namespace

REFLECT(MessageDisplay::Events, FIELDS(onShow, onHide));
REFLECT(MessageDisplay,
        FIELDS(menuSounds, holder, dispAnim, messageText, actionBar, messageMenu, rateHeaderHolder, rateHeaderText,
               rateCount, rateType, rateTypeText, actionSpacer, actionSpacerPlayer, ratePosAction, rateNegAction,
               messDeleteAction, createInstance, closeInput, inputWait, useAnim, showString, hideString, rateHeader,
               ratePosName, rateNegName, ratePosColor, rateNegColor, useOpenSound, openSound, useCloseSound, closeSound,
               events, trigGenAct, tempMessage, isActive, buffLock, locked),
        OPERATIONS(StartInit, Message_State, Message_Set, ActionCheck, GenAct_Catch, GenAct_Clear, Lock_State,
                   RateActions_Update, RateHeader_Update, RateDisplay_Reset, Audio_Play),
        OVERLOAD(RateCount_Update, std::string, std::string),
        OVERLOAD(RateCount_Update, std::string, std::string, std::string));

void MessageDisplay::OnCreate()
{
    if (createInstance)
        instance = this;
}

void MessageDisplay::StartInit()
{
    WriteIfSet(messageText, "");
    tempMessage.clear();
    if (!rateHeader.empty())
        WriteIfSet(rateHeaderText, rateHeader);
    RateDisplay_Reset();
    GenAct_Clear();
    isActive = buffLock = locked = false;
}

void MessageDisplay::OnFrame()
{
    if (!locked && isActive && TakeRelease(closeInput, buffLock))
        Message_State(false);
}

void MessageDisplay::Message_State(bool state)
{
    if (locked)
        return;
    buffLock = true;
    if (state)
        Show();
    else if (holder && holder->IsActiveSelf())
        Hide();
    Start("BuffInput", BuffInput(state));
}

void MessageDisplay::Show()
{
    events.onShow.Fire();
    WriteIfSet(messageText, tempMessage);
    ShowIfSet(trigGenAct, false);
    ShowIfSet(holder, true);
    if (useAnim)
        PlayIfSet(dispAnim, showString);
    if (useOpenSound)
        Audio_Play(openSound);
    isActive = true;
}

void MessageDisplay::Hide()
{
    isActive = false;
    events.onHide.Fire();
    tempMessage.clear();
    Forward(messageMenu, &MessageMenu::WorldInputs_State, false);
    if (useAnim)
        PlayIfSet(dispAnim, hideString);
    else
        ShowIfSet(holder, false);
    if (useCloseSound)
        Audio_Play(closeSound);
}

Routine MessageDisplay::BuffInput(bool state)
{
    co_await Seconds(inputWait);
    buffLock = false;
    if (!state) {
        ShowIfSet(holder, false);
        ShowIfSet(trigGenAct, true);
    }
}

void MessageDisplay::ActionCheck(const std::string& action)
{
    if (actionBar)
        actionBar->LockUnlessCurrent(action, locked);
}

void MessageDisplay::RateCount_Update(const std::string& area, const std::string& message)
{
    if (!messageMenu)
        return;
    ShowRating(messageMenu->messagesWorldPlayer,
               [&](const SavedNote& note) { return note.area == area && note.message == message; });
}

void MessageDisplay::RateCount_Update(const std::string& userName, const std::string& area, const std::string& message)
{
    if (!messageMenu)
        return;
    ShowRating(messageMenu->messagesWorldOther, [&](const SavedNote& note) {
        return note.userName == userName && note.area == area && note.message == message;
    });
}

template <class Notes, class Matches>
void MessageDisplay::ShowRating(const Notes& notes, Matches matches)
{
    std::int64_t count = 0;
    for (const SavedNote& note : notes) {
        if (!matches(note))
            continue;
        if (IsRated(note))
            count = std::min<std::int64_t>(std::int64_t{note.ratePos} + note.rateNeg, messageMenu->maxRateCount);
        ShowBadge(note);
    }
    WriteIfSet(rateCount, std::to_string(std::max<std::int64_t>(count, 0)));
}

void MessageDisplay::ShowBadge(const SavedNote& note)
{
    const bool isPositive = note.ratePos > note.rateNeg;
    const bool hasEnough =
        isPositive ? note.ratePos >= messageMenu->typePosRateCount : note.rateNeg >= messageMenu->typeNegRateCount;
    const bool isShown = IsRated(note) && messageMenu->showRateType && hasEnough;

    WriteIfSet(rateTypeText, isShown ? "Rated " + (isPositive ? ratePosName : rateNegName) : "");
    if (isShown && rateTypeText)
        rateTypeText->color = isPositive ? ratePosColor : rateNegColor;
    ShowIfSet(rateType, isShown);
}

void MessageDisplay::RateActions_Update(int type)
{
    if (!IsMessageType(type))
        return;
    const auto kind = static_cast<MessageType>(type);
    ShowIfSet(actionSpacer, kind == MessageType::Basic);
    ShowIfSet(actionSpacerPlayer, kind == MessageType::Player);
    ShowIfSet(ratePosAction, kind == MessageType::Other);
    ShowIfSet(rateNegAction, kind == MessageType::Other);
    ShowIfSet(messDeleteAction, kind == MessageType::Player);
}

void MessageDisplay::RateHeader_Update(int type)
{
    if (IsMessageType(type))
        ShowIfSet(rateHeaderHolder, static_cast<MessageType>(type) != MessageType::Basic);
}

void MessageDisplay::RateDisplay_Reset()
{
    RateActions_Update(static_cast<int>(MessageType::Basic));
    RateHeader_Update(static_cast<int>(MessageType::Basic));
    WriteIfSet(rateCount, "0");
    ShowIfSet(rateType, false);
    WriteIfSet(rateTypeText, "");
}

void MessageDisplay::Audio_Play(Ref<AudioClip> clip) const
{
    PlayAtSourceVolume(menuSounds, clip);
}

}  // namespace Quorvath
