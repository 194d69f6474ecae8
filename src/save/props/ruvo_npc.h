#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;
class AudioSource;

/// A character's short script: each interaction runs the next action, which speaks, opens a menu, or both.
class Ruvo_NPC : public Component {
public:
    enum class ActionType { None, Speak, Menu, SpeakThenMenu };

    struct Actions {
        std::string name;
        ActionType actType = ActionType::None;
        Ref<Object> menu;
        bool useMenuShowWait = false;
        float menuShowWait = 0;
        Ref<AudioSource> audSource;
        Ref<AudioClip> audClip;
        float audVol = 0;
        float audPitch = 0;
        Callbacks<> actionStartEvent;
        bool useActEndWait = false;
        float actEndWait = 0;
        Callbacks<> actionEndEvent;
        bool activated = false;
    };

    struct Auto {
        /// The current action, counted from 1.
        int actInt = 0;
        /// Where the script goes on after an action called out of turn.
        int oldActInt = 0;
        bool actionCall = false;
        bool checkIfPlaying = false;
        float lockWait = 0;
        /// On while an action runs. It is there for bindings to read, and refuses nothing.
        bool locked = false;
    };

    bool useDebug = false;
    /// Interactions step through this many actions and then repeat the last.
    int maxBasicActions = 0;
    std::vector<Actions> actions;
    Auto auto_;

    void OnStart() override { auto_ = {.lockWait = auto_.lockWait}; }
    void OnFrame() override;

    void ActionDetermine();
    /// Runs an action out of turn.
    void Action_Call(int newActInt);

    void Lock_State(bool newLock) { SetLocked(newLock, "Lock State = "); }
    void Lock_DelayUpdate(float delay) { auto_.lockWait = delay; }
    void Lock_StateDelay(bool newLock);

private:
    const Actions& Current() const { return Slot(actions, auto_.actInt); }
    void Run();
    void Speak(const Actions& action);
    void EndLater();
    void End();
    void SetLocked(bool newLock, std::string_view logLine);
};

}  // namespace Quorvath
