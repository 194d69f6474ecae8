#pragma once

#include "platform/scene/component.h"
#include "save/connector.h"

namespace Quorvath {

class AudioSource;

/// Pauses the music and the ambience for a battle track.
class BattleMusic : public Component {
public:
    static inline Ref<BattleMusic> instance;

    Ref<AudioSource> musicSource;
    Ref<AudioSource> ambientSource;
    Ref<AudioSource> battleSource;

    void OnStart() override { instance = this; }

    /// False does nothing unless the battle track is playing.
    void BattleMusic_State(bool state);
};

/// Lets a scene or a template start the battle music without a reference to it.
class BattleMusic_Con : public Component {
public:
    void BattleMusic_State(bool state) { Forward(BattleMusic::instance, &BattleMusic::BattleMusic_State, state); }
};

}  // namespace Quorvath
