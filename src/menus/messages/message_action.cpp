#include "menus/messages/message_action.h"

#include "menus/messages/message_display.h"
#include "menus/messages/message_menu.h"
#include "platform/physics/collider.h"
#include "platform/reflect/reflect.h"
#include "save/connector.h"

namespace Quorvath {

REFLECT(MessageSource, FIELDS(message, messDisp),
        OPERATIONS(Message_Set, Message_State, ActionCheck, GenAct_Catch, GenAct_Clear, Lock_State));
REFLECT(MessageDisp_Con, BASE(MessageSource));
REFLECT_ENUM(MessageAction::MessageType, Basic, Player, Other);
REFLECT(MessageAction, BASE(MessageSource), FIELDS(messageType, messagePlayer, messageOther, locked));
REFLECT(MessageTrigger::Events, FIELDS(onEnter, onExit));
REFLECT(MessageTrigger, FIELDS(useDebug, messDisp, setMessage, message, events, playEntered, locked),
        OPERATIONS(Lock_State, Reset));

void MessageSource::OnStart()
{
    CatchInstance(messDisp);
}

void MessageSource::Message_Set()
{
    Forward(messDisp, &MessageDisplay::Message_Set, message);
}

void MessageSource::Message_State(bool state)
{
    Forward(messDisp, &MessageDisplay::Message_State, state);
}

void MessageSource::ActionCheck(const std::string& action)
{
    Forward(messDisp, &MessageDisplay::ActionCheck, action);
}

void MessageSource::GenAct_Catch(Ref<Object> trigger)
{
    Forward(messDisp, &MessageDisplay::GenAct_Catch, trigger);
}

void MessageSource::Lock_State(bool state)
{
    Forward(messDisp, &MessageDisplay::Lock_State, state);
}

void MessageAction::Message_Set()
{
    if (!messDisp)
        return;
    switch (messageType) {
    case MessageType::Basic: messDisp->Message_Set(message); break;
    case MessageType::Player:
        messDisp->Message_Set(messagePlayer.message);
        messDisp->RateCount_Update(messagePlayer.area, messagePlayer.message);
        break;
    case MessageType::Other:
        messDisp->Message_Set(messageOther.message);
        messDisp->RateCount_Update(messageOther.userName, messageOther.area, messageOther.message);
        break;
    }
    messDisp->RateActions_Update(static_cast<int>(messageType));
    messDisp->RateHeader_Update(static_cast<int>(messageType));
}

void MessageAction::Message_State(bool state)
{
    MessageSource::Message_State(state);
    if (!state || !messDisp || !messDisp->messageMenu)
        return;
    messDisp->messageMenu->MessageAction_Catch(this);
    messDisp->messageMenu->WorldInputs_State(messageType != MessageType::Basic);
}

void MessageTrigger::OnStart()
{
    CatchInstance(messDisp);
    locked = false;
}

void MessageTrigger::OnTriggerEnter(Collider& other)
{
    if (locked || !other.Owner().HasTag("Player"))
        return;
    playEntered = true;
    if (setMessage && messDisp) {
        messDisp->Message_Set(message);
        messDisp->Message_State(true);
    }
    events.onEnter.Fire();
}

void MessageTrigger::OnTriggerExit(Collider& other)
{
    if (locked || !other.Owner().HasTag("Player"))
        return;
    playEntered = false;
    if (messDisp && messDisp->isActive)
        messDisp->Message_State(false);
    events.onExit.Fire();
}

}  // namespace Quorvath
