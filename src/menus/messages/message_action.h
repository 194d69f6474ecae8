#pragma once

#include "platform/scene/component.h"
#include "save/records/ruvo_data.h"

namespace Quorvath {

class MessageDisplay;

/// What a note and the display's connector both do: pass an interaction on to the display, while there is one.
class MessageSource : public Component {
public:
    std::string message;
    /// The scene's when left empty.
    Ref<MessageDisplay> messDisp;

    void OnStart() override;

    /// Hands the display its text; this comes before `Message_State(true)`.
    virtual void Message_Set();
    virtual void Message_State(bool state);
    void ActionCheck(const std::string& action);
    void GenAct_Catch(Ref<Object> trigger);
    void GenAct_Clear() { GenAct_Catch({}); }
    /// Locks the display.
    void Lock_State(bool state);
};

/// Shows a fixed text on the display.
class MessageDisp_Con : public MessageSource {};

/// A note lying in the world.
class MessageAction : public MessageSource {
public:
    /// A designer's fixed note, the player's own, or another player's.
    enum class MessageType { Basic, Player, Other };

    MessageType messageType = MessageType::Basic;
    Ruvo_Messages::Messages_Player messagePlayer;
    Ruvo_Messages::Messages_Other messageOther;
    bool locked = false;

    void Message_Set() override;
    /// Showing it also tells the menu which note its buttons are for.
    void Message_State(bool state) override;
};

/// A volume that shows a hint for as long as the player stands in it.
class MessageTrigger : public Component {
public:
    struct Events {
        Callbacks<> onEnter;
        Callbacks<> onExit;
    };

    bool useDebug = false;
    Ref<MessageDisplay> messDisp;
    bool setMessage = false;
    std::string message;
    Events events;
    bool playEntered = false;
    bool locked = false;

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    void Lock_State(bool state) { locked = state; }
    void Reset() { playEntered = locked = false; }
};

}  // namespace Quorvath
