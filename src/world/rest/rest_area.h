#pragma once

#include "world/carrying_event.h"
#include "world/objects/world_object.h"

namespace Quorvath {

class AudioClip;
class AudioSource;
class PlayerController;

/// A checkpoint where the player heals. It may have to be activated first.
class vRestArea : public WorldObject {
public:
    bool findPlayerOnStart = false;
    bool updateWorldCont = false;
    /// Only rest areas with this are saved, and hold the player back at load until they are activated.
    bool actFirst = false;
    /// The flare of the activation.
    Ref<Object> actPart;
    float actPartDelay = 0;
    float partDelay = 0;
    float restGenActDelay = 0;
    bool useActSound = false;
    Ref<AudioClip> actSound;
    float actVol = 0;
    Ref<Object> actGenAct;
    Ref<Object> restGenAct;
    /// The lasting look of an activated rest area.
    Ref<Object> activatedPart;
    Ref<AudioSource> soundSource;
    Callbacks<> activateEvent;
    Callbacks<> restEvent;
    AnimatorEvent restAnimation;
    Ref<Object> playerObj;
    Ref<PlayerController> tpCont;
    bool isActivated = false;

    void OnStart() override { StartInit(); }

    void StartInit();
    void RestArea_Activate() { Start("RestAreaAct_Buff", RestAreaAct_Buff()); }
    /// Shows it as it was saved: no sound, no callbacks, no report.
    void RestArea_QuickActivate() { ShowActivated(true); }
    void Player_Find();
    void Player_Catch(Ref<Object> newPlayer);
    void Player_Clear();
    /// `state` is whether the rest heals.
    void Player_Rest(bool state);
    void WorldCont_Update(bool state);

private:
    Routine RestAreaAct_Buff();
    void ShowActivated(bool activated);
};

}  // namespace Quorvath
