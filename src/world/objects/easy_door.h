#pragma once

#include "world/carrying_event.h"
#include "world/objects/world_object.h"

namespace Quorvath {

class AudioClip;
class AudioSource;

/// A door that opens and stays open.
class vEasyDoor : public WorldObject {
public:
    bool updateWorldCont = false;
    bool updateRuvoSave = false;
    Ref<Object> genAct;
    Ref<Animator> doorAnim;
    std::string openString;
    std::string quickOpenString;
    bool useSound = false;
    Ref<AudioSource> audSource;
    Ref<AudioClip> audClip;
    float audVol = 0;
    bool useSoundDelay = false;
    float soundDelay = 0;
    float finishDelay = 0;
    /// Ends the player's action after `finishDelay`.
    bool endActionManually = false;
    AnimatorEvent doorOpen;
    Callbacks<> doorFinish;
    Ref<Object> playerObj;
    bool isOpen = false;

    void OnStart() override { StartInit(); }

    void StartInit();
    void Player_Catch(Ref<Object> newPlayer);
    void Player_Clear()
    {
        playerObj = {};
        doorOpen.tempAnim = {};
    }
    /// Runs the whole opening, also for a door that is open.
    void Door_Interact();
    /// Opens it as it was saved: no sound, no callbacks, no report.
    void Door_OpenQuick();
    void WorldCont_Update(bool state);

private:
    Routine DoorOpenBuff();
};

}  // namespace Quorvath
