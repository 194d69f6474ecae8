/*
 * Shows prepared panels by number or name, plays their clips and sounds, and hides them again
 * through timed routines. An animated panel follows one path: the holder appears, the show clip
 * starts, Notification_BuffDelayed waits and plays the hide clip, and Notification_Buff hides the
 * holder and fires finishEvent. The temp fields carry waits and volume between these steps, and
 * they belong to the manager, not to one panel. ComplexNotifications_Con passes its calls to the
 * static instance and does nothing while there is none.
 */
#include "save/hud/complex_notifications.h"

#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/after.h"
#include "platform/ui/text.h"
#include "save/cues.h"

namespace Quorvath {

REFLECT(ComplexNotifications::Animations, FIELDS(useAnim, anim, show, hide, animBuff));
REFLECT(ComplexNotifications::Texts, FIELDS(name, customText, text, notification, customColor, textColor));
REFLECT(ComplexNotifications::Sound, FIELDS(useSound, sound, volume, delaySound, soundWait));
REFLECT(ComplexNotifications::Notifications, FIELDS(name, holder, animation, texts, sound, finishEvent));
REFLECT(ComplexNotifications,
        FIELDS(audSource, createInstance, notifications, tempWait, tempHideWait, tempVolume, locked),
        OPERATIONS(StartInit, Notifs_ValuesSet), OVERLOAD(Notification_Show, int),
        OVERLOAD(Notification_Show, std::string), OVERLOAD(Notification_ShowDelayed, int),
        OVERLOAD(Notification_ShowDelayed, std::string), OVERLOAD(Audio_Play, Ref<AudioClip>),
        OVERLOAD(Audio_Play, Ref<AudioClip>, float));
REFLECT(ComplexNotifications_Con, FIELDS(showWait), OVERLOAD(Audio_Play, Ref<AudioClip>),
        OVERLOAD(Audio_Play, Ref<AudioClip>, float), OVERLOAD(Notification_Show, int),
        OVERLOAD(Notification_Show, std::string), OVERLOAD(Notification_ShowDelayed, int),
        OVERLOAD(Notification_ShowDelayed, std::string));

void ComplexNotifications::OnCreate()
{
    // Without createInstance the component can be used only through direct references, since
    // ComplexNotifications_Con finds it through instance alone.
    if (createInstance)
        instance = this;
}

void ComplexNotifications::StartInit()
{
    tempWait = tempHideWait = tempVolume = 0;
    locked = false;
    Notifs_ValuesSet();
}

void ComplexNotifications::Notifs_ValuesSet()
{
    for (const Notifications& notification : notifications) {
        ShowIfSet(notification.holder, false);
        for (const Texts& line : notification.texts) {
            // An empty notification string leaves the text element as it is, even with customText
            // on.
            if (line.customText && !line.notification.empty())
                WriteIfSet(line.text, line.notification);
            if (line.customColor && line.text)
                line.text->color = line.textColor;
        }
    }
}

// Slots count from 1. With a show clip of 0.5 seconds, an animBuff of 2 and a hide clip of 0.4,
// the hide clip starts after 2.5 seconds and the holder goes 0.7 seconds later. Without an
// animation no routine starts, so finishEvent does not fire either.
void ComplexNotifications::Notification_Show(int slot)
{
    const Notifications& notification = Slot(notifications, slot);
    ShowIfSet(notification.holder, true);

    if (const Animations& animation = notification.animation; animation.useAnim && animation.anim) {
        PlayIfSet(animation.anim, animation.show);
        tempHideWait = LengthOf(animation.show) + animation.animBuff;
        if (animation.hide)
            Start("Notification_BuffDelayed", Notification_BuffDelayed(slot));
        else
            Start("Notification_Buff", Notification_Buff(slot));
    }
    PlaySound(notification.sound);
}

void ComplexNotifications::Notification_Show(const std::string& name)
{
    for (int slot = 1; slot <= Count(notifications); ++slot) {
        // The loop goes on after a match, so panels that share a name are all shown, and an
        // unknown name shows nothing.
        if (Slot(notifications, slot).name == name)
            Notification_Show(slot);
    }
}

void ComplexNotifications::Notification_ShowDelayed(int slot)
{
    Start("NotifShowDelayBuff", After(tempWait, [this, slot] { Notification_Show(slot); }));
}

void ComplexNotifications::Notification_ShowDelayed(const std::string& name)
{
    // The name is captured by value because the caller's string may be gone when the wait ends.
    Start("NotifShowDelayBuff", After(tempWait, [this, name] { Notification_Show(name); }));
}

Routine ComplexNotifications::Notification_BuffDelayed(int slot)
{
    constexpr float GoneAfterHideClip = 0.3f;

    co_await Seconds(tempHideWait);
    // Looked up after the wait, so that no reference into the vector is held while the routine is
    // suspended.
    const Animations& animation = Slot(notifications, slot).animation;
    PlayIfSet(animation.anim, animation.hide);
    tempHideWait = LengthOf(animation.hide) + GoneAfterHideClip;
    Start("Notification_Buff", Notification_Buff(slot));
}

Routine ComplexNotifications::Notification_Buff(int slot)
{
    co_await Seconds(tempHideWait);
    // The holder goes before the callbacks run, so a listener that shows the same panel again does
    // not have it hidden straight away.
    ShowIfSet(Slot(notifications, slot).holder, false);
    Slot(notifications, slot).finishEvent.Fire();
}

void ComplexNotifications::PlaySound(const Sound& sound)
{
    if (!sound.useSound || !audSource || !sound.sound)
        return;
    if (!sound.delaySound) {
        PlayAtVolumeOrOwn(sound.sound, sound.volume);
    } else if (sound.soundWait > 0) {
        tempWait = sound.soundWait;
        // A negative volume becomes 0, which PlayAtVolumeOrOwn treats as the source's own volume.
        tempVolume = std::max(sound.volume, 0.0f);
        Start("AudioPlay_Delayed",
              After(tempWait, [this, clip = sound.sound] { PlayAtVolumeOrOwn(clip, tempVolume); }));
    }
}

void ComplexNotifications::PlayAtVolumeOrOwn(Ref<AudioClip> clip, float volume)
{
    if (volume > 0)
        Audio_Play(clip, volume);
    else
        Audio_Play(clip);
}

void ComplexNotifications::Audio_Play(Ref<AudioClip> clip)
{
    PlayAtSourceVolume(audSource, clip);
}

void ComplexNotifications::Audio_Play(Ref<AudioClip> clip, float volume)
{
    if (audSource)
        audSource->PlayOneShot(clip, volume);
}

void ComplexNotifications_Con::Audio_Play(Ref<AudioClip> clip)
{
    if (ComplexNotifications::instance)
        ComplexNotifications::instance->Audio_Play(clip);
}

void ComplexNotifications_Con::Audio_Play(Ref<AudioClip> clip, float volume)
{
    if (ComplexNotifications::instance)
        ComplexNotifications::instance->Audio_Play(clip, volume);
}

}  // namespace Quorvath
