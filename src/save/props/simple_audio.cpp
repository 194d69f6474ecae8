#include "save/props/simple_audio.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SimpleAudio, FIELDS(audSource, audVol), OPERATIONS(Audio_Play));

void SimpleAudio::Audio_Play(Ref<AudioClip> clip)
{
    audSource->PlayOneShot(clip, audVol);
}

}  // namespace Quorvath
