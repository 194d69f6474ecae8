#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioClip;
class AudioSource;
class FollowCamera;

/// The four steps of a rest, each started by a binding of its own, at once or after its wait.
class vRestCont : public Component {
public:
    struct RestOptions {
        bool useRestPos = false;
        bool useCamPos = false;
        float restingTime = 0;
        bool useRestSound = false;
        Ref<AudioClip> audClip;
    };

    struct Events {
        Callbacks<> startRest;
        float restMidWait = 0;
        Callbacks<> midRest;
        Callbacks<> endRest;
        float lateEndWait = 0;
        Callbacks<> lateEndRest;
    };

    Ref<FollowCamera> vThirdPerCam;
    Ref<Object> camTrans;
    Ref<AudioSource> audSource;
    RestOptions restOptions;
    Events events;
    Ref<Object> playerTrans;
    Ref<Object> restPos;
    Ref<Object> resetPos;
    Ref<Object> camPos;
    bool resting = false;
    bool locked = false;

    void OnStart() override { resting = locked = false; }

    void Rest_Start();
    /// Puts the camera and the player at their rest poses. Only the delayed form plays the sound.
    void Rest_Mid(bool delay);
    void Rest_End(bool delay);
    /// Puts them back. Only the delayed form has the camera take up the player afresh.
    void Rest_EndLate(bool delay);

    void Player_Set(Ref<Object> newPlayer) { playerTrans = newPlayer; }
    void Rest_PositionSet(Ref<Object> newTrans) { restPos = newTrans; }
    void Reset_PositionSet(Ref<Object> newTrans) { resetPos = newTrans; }
    void Cam_PositionSet(Ref<Object> newTrans) { camPos = newTrans; }
    void Player_Clear() { playerTrans = {}; }
    void Rest_PositionClear() { restPos = {}; }
    void Reset_PositionClear() { resetPos = {}; }
    void Cam_PositionClear() { camPos = {}; }

private:
    Routine Rest_MidBuff();
    void SitDown();
    void GetUp(bool reinitialisesCamera);
};

}  // namespace Quorvath
