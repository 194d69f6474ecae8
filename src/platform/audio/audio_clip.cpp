/*
 * Ties a sound to its WAV file, whose path is checked and whose length is measured once the
 * asset's fields are loaded.
 */
#include "platform/audio/audio_clip.h"

#include <fmt/core.h>

#include "platform/audio/wave.h"
#include "platform/content/library.h"
#include "platform/core/error.h"
#include "platform/reflect/reflect.h"
#include "platform/scene/engine.h"

namespace Quorvath {

REFLECT(AudioClip, FIELDS(file, length));
REFLECT(MixerGroup, FIELDS(volume, mute));

void AudioClip::AfterLoad()
{
    // Without a file the length stays as it is; with one, it is replaced below.
    if (file.empty())
        return;
    if (!Content::Library::IsInside(file))
        throw GameError(fmt::format("the sound '{}' lies out of the folder of sounds", file));
    length = Wave::Load(FilePath()).Seconds();
}

std::string AudioClip::FilePath() const
{
    return fmt::format("{}/sounds/{}.wav", Engine::Current().Options().contentFolder, file);
}

}  // namespace Quorvath
