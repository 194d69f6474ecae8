/*
 * Registers the fields of both sound records, so that reflection can reach them by name.
 */
#include "spawner/global/audio_clip_info.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SoundData,
        FIELDS(outputAudioMixerGroup, soundIs3D, soundVolume, soundMinRange, soundMaxRange, audioClip, audioClipName));
REFLECT(AudioClipInfo, FIELDS(clip, volume, is3D, minRange, maxRange));

}  // namespace Quorvath
