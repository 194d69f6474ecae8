#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class Animator;
class AudioClip;
class AudioSource;
class Text;
class vEasyTravel;

/// A trigger that answers the player once, until it is armed again.
class OnceTrigger : public Component {
public:
    bool useDebug = false;
    bool playEntered = false;
    bool locked = false;

    void OnStart() override { locked = false; }
    void OnTriggerEnter(Collider& other) override;

    void LockedState(bool newLock) { locked = newLock; }
    void Reset() { playEntered = locked = false; }

protected:
    /// Sets `locked`, unless it had nothing to act on.
    virtual void Answer() = 0;
};

/// Unlocks a place for fast travel, and makes it the current one, when the player walks in.
class vAreaLoc_Set : public OnceTrigger {
public:
    int area = 0;
    int location = 0;
    bool autoReset = false;
    float resetWait = 0;
    bool buffEvent = false;
    float eventWait = 0;
    /// Fires only for a trigger that does not arm itself again.
    Callbacks<> onNoReset;
    Ref<vEasyTravel> easyTravel;

private:
    void Answer() override;
};

/// The banner that names an area.
class AreaNotification : public Component {
public:
    static inline Ref<AreaNotification> instance;

    bool useDebug = false;
    Ref<Animator> areaAnim;
    Ref<Text> areaText;
    Ref<AudioSource> areaAudSource;
    bool createInstance = false;
    std::string showTrigger;
    bool useAreaAudio = false;
    Ref<AudioClip> areaAudClip;
    std::string levelName;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override;

    void Area_TextSet(const std::string& newText);
    void Area_TextShow();
    void PlayAudio(Ref<AudioClip> clip);
};

/// Shows its area's name on the banner when the player walks in.
class AreaTrigger : public OnceTrigger {
public:
    std::string areaName;
    Ref<AreaNotification> areaNotif;

private:
    void Answer() override;
};

/// Hands the banner to the scene's area triggers.
class AreaTrigsHolder : public Component {
public:
    /// Collects the triggers whose objects are named "AreaTrigger".
    bool findOnStart = false;
    /// The object that carries the banner.
    std::string objectName;
    Ref<AreaNotification> areaNotif;
    std::vector<Ref<AreaTrigger>> areaTrigs;

    void OnStart() override { StartInit(); }

    void StartInit();
    /// Finds the banner afresh, and arms every trigger again.
    void AreaTrigs_Reset();

private:
    void FindBanner();
    void HandOutBanner();
};

}  // namespace Quorvath
