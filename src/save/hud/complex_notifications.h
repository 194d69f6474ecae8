#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AnimationClip;
class Animator;
class AudioClip;
class AudioSource;
class Text;

/// Prepared panels that show, hold and hide by themselves. There is no queue: several may be up at once.
class ComplexNotifications : public Component {
public:
    struct Animations {
        bool useAnim = false;
        Ref<Animator> anim;
        Ref<AnimationClip> show;
        Ref<AnimationClip> hide;
        /// Seconds that the panel holds after its show clip.
        float animBuff = 0;
    };

    struct Texts {
        std::string name;
        bool customText = false;
        Ref<Text> text;
        std::string notification;
        bool customColor = false;
        Color textColor;
    };

    struct Sound {
        bool useSound = false;
        Ref<AudioClip> sound;
        /// 0 stands for the source's own.
        float volume = 0;
        bool delaySound = false;
        float soundWait = 0;
    };

    struct Notifications {
        std::string name;
        Ref<Object> holder;
        Animations animation;
        std::vector<Texts> texts;
        Sound sound;
        Callbacks<> finishEvent;
    };

    static inline Ref<ComplexNotifications> instance;

    Ref<AudioSource> audSource;
    bool createInstance = false;
    std::vector<Notifications> notifications;
    float tempWait = 0;
    float tempHideWait = 0;
    float tempVolume = 0;
    bool locked = false;

    void OnCreate() override;
    void OnStart() override { StartInit(); }

    void StartInit();
    /// Hides every panel and writes the custom texts and colours.
    void Notifs_ValuesSet();
    /// One without an animation stays up.
    void Notification_Show(int slot);
    void Notification_Show(const std::string& name);
    /// These wait `tempWait` seconds.
    void Notification_ShowDelayed(int slot);
    void Notification_ShowDelayed(const std::string& name);
    void Audio_Play(Ref<AudioClip> clip);
    void Audio_Play(Ref<AudioClip> clip, float volume);

private:
    Routine Notification_BuffDelayed(int slot);
    Routine Notification_Buff(int slot);
    void PlaySound(const Sound& sound);
    void PlayAtVolumeOrOwn(Ref<AudioClip> clip, float volume);
};

/// Lets a scene or a template show notifications without a reference to their manager.
class ComplexNotifications_Con : public Component {
public:
    float showWait = 0;

    static void Audio_Play(Ref<AudioClip> clip);
    static void Audio_Play(Ref<AudioClip> clip, float volume);

    /// `which` is a number or a name.
    template <class Which>
    static void Notification_Show(const Which& which)
    {
        if (ComplexNotifications::instance)
            ComplexNotifications::instance->Notification_Show(which);
    }

    template <class Which>
    void Notification_ShowDelayed(const Which& which) const
    {
        if (const auto manager = ComplexNotifications::instance) {
            manager->tempWait = showWait;
            manager->Notification_ShowDelayed(which);
        }
    }
};

}  // namespace Quorvath
