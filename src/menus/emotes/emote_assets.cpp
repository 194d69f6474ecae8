#include "menus/emotes/emote_assets.h"

#include "platform/animation/animation_clip.h"
#include "platform/audio/audio_clip.h"
#include "platform/reflect/reflect.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"

namespace Quorvath {

REFLECT(EasyEmotes_Save::Emotes, FIELDS(name, lockCamera, lockMovement, setName, setIcon, iconSprite, emoteAnim,
                                        playSound, emoteSound, emoteSoundVol, delayPlay, playWait, unlocked));
REFLECT(EasyEmotes_Save, FIELDS(emotes));
REFLECT(EmoteUIHolder, FIELDS(holder, highlight, emoteName, icon, button));

}  // namespace Quorvath
