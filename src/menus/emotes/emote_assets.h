#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AnimationClip;
class AudioClip;
class Button;
class Image;
class Sprite;
class Text;

/// A list of emotes without their scene objects: a preset for authoring.
class EasyEmotes_Save : public Asset {
public:
    struct Emotes {
        std::string name;
        /// Each for the length of the clip.
        bool lockCamera = false;
        bool lockMovement = false;
        bool setName = false;
        bool setIcon = false;
        Ref<Sprite> iconSprite;
        /// Names the state to play on the player's animator, and times the locks.
        Ref<AnimationClip> emoteAnim;
        bool playSound = false;
        Ref<AudioClip> emoteSound;
        float emoteSoundVol = 0;
        bool delayPlay = false;
        float playWait = 0;
        bool unlocked = false;
    };

    std::vector<Emotes> emotes;
};

/// Names the parts of an emote's row, for authoring.
class EmoteUIHolder : public Component {
public:
    Ref<Object> holder;
    Ref<Object> highlight;
    Ref<Text> emoteName;
    Ref<Image> icon;
    Ref<Button> button;
};

}  // namespace Quorvath
