#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;
class AudioSource;
class GameController;
class ParticleSystem;

/// The player's timed reappearance after a travel: hide, wait, effects, show.
class vRebirth : public Component {
public:
    struct Events {
        Callbacks<> preBirthEvent;
        Callbacks<> midBirthEvent;
        Callbacks<> onBirthEvent;
    };

    using InitEvents = Events;

    static inline Ref<vRebirth> instance;

    bool useDebug = false;
    /// Off, the sequence ends at its middle and leaves the player as it is.
    bool hideBeforeBirth = false;
    bool useHideWait = false;
    float hideWait = 0;
    float birthWait = 0;
    float birthShowWait = 0;
    float bodyShowWait = 0;
    bool useBirthAnim = false;
    std::string birthAnimation;
    bool useBirthPart = false;
    Ref<Object> birthTrans;
    Ref<ParticleSystem> birthPart;
    float birthPartTime = 0;
    bool useBirthSound = false;
    Ref<AudioSource> birthAudSource;
    Ref<AudioClip> birthAudClip;
    /// For the sequence at load.
    InitEvents initEvents;
    Events events;
    Ref<Object> curPlayer;
    Ref<GameController> gameCont;
    bool locked = false;

    void OnCreate() override { instance = this; }
    void OnStart() override { StartInit(); }

    void StartInit();
    void Player_Catch();
    void Player_Birth() { Start("BirthBuff", Birth(false)); }
    void Player_Birth_InitEvents() { Start("BirthBuff_InitEvents", Birth(true)); }
    void Audio_Play(Ref<AudioClip> clip);

private:
    Routine Birth(bool isAtLoad);
    Routine Vanish(bool isAtLoad);
    Routine Reappear();
    Routine BirthPartBuff();
};

}  // namespace Quorvath
