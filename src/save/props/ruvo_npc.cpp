#include "save/props/ruvo_npc.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT_ENUM(Ruvo_NPC::ActionType, None, Speak, Menu, SpeakThenMenu);
REFLECT(Ruvo_NPC::Actions, FIELDS(name, actType, menu, useMenuShowWait, menuShowWait, audSource, audClip, audVol,
                                  audPitch, actionStartEvent, useActEndWait, actEndWait, actionEndEvent, activated));
REFLECT(Ruvo_NPC::Auto, FIELDS(actInt, oldActInt, actionCall, checkIfPlaying, lockWait, locked));
REFLECT(Ruvo_NPC, FIELDS(useDebug, maxBasicActions, actions, auto_),
        OPERATIONS(ActionDetermine, Action_Call, Lock_State, Lock_DelayUpdate, Lock_StateDelay));

void Ruvo_NPC::ActionDetermine()
{
    auto_.actInt = auto_.actInt < maxBasicActions ? auto_.actInt + 1 : maxBasicActions;
    Run();
}

void Ruvo_NPC::Action_Call(int newActInt)
{
    auto_.oldActInt = std::exchange(auto_.actInt, newActInt);
    auto_.actionCall = true;
    Run();
}

void Ruvo_NPC::Run()
{
    const Actions& action = Current();
    action.actionStartEvent.Fire();

    if (action.actType == ActionType::Speak || action.actType == ActionType::SpeakThenMenu) {
        Speak(action);
    } else if (action.actType == ActionType::Menu) {
        action.menu->SetActive(true);
        auto_.locked = true;
        if (action.useActEndWait)
            EndLater();
        else
            action.actionEndEvent.Fire();
    }
}

void Ruvo_NPC::Speak(const Actions& action)
{
    AudioSource& voice = *action.audSource;
    voice.loop = false;
    voice.pitch = action.audPitch;
    voice.volume = action.audVol;
    voice.clip = action.audClip;
    voice.Play();
    auto_.locked = auto_.checkIfPlaying = true;
}

void Ruvo_NPC::OnFrame()
{
    if (!auto_.checkIfPlaying || (Current().audSource && Current().audSource->IsPlaying()))
        return;
    auto_.checkIfPlaying = false;
    if (Current().actType == ActionType::SpeakThenMenu)
        Current().menu->SetActive(true);
    if (Current().useActEndWait)
        EndLater();
    else
        End();
}

void Ruvo_NPC::EndLater()
{
    Start("ActionEndBuff", After(Current().actEndWait, [this] { End(); }));
}

void Ruvo_NPC::End()
{
    Current().actionEndEvent.Fire();
    auto_.locked = false;
    if (std::exchange(auto_.actionCall, false))
        auto_.actInt = auto_.oldActInt;
}

void Ruvo_NPC::Lock_StateDelay(bool newLock)
{
    Start("LockDelay", After(auto_.lockWait, [this, newLock] { SetLocked(newLock, "Lock State Delay = "); }));
}

void Ruvo_NPC::SetLocked(bool newLock, std::string_view logLine)
{
    auto_.locked = newLock;
    if (useDebug)
        Log::Info("{}{}", logLine, SwitchText(newLock));
}

}  // namespace Quorvath
