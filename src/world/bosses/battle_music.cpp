/*
 * Swaps the music and the ambience for a battle track and back again; BattleMusic_Con passes its
 * call on to the instance.
 */
#include "world/bosses/battle_music.h"

#include "platform/audio/audio_source.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(BattleMusic, FIELDS(musicSource, ambientSource, battleSource), OPERATIONS(BattleMusic_State));
REFLECT(BattleMusic_Con, OPERATIONS(BattleMusic_State));

void BattleMusic::BattleMusic_State(bool state)
{
    if (state) {
        Forward(musicSource, &AudioSource::Pause);
        Forward(ambientSource, &AudioSource::Pause);
        Forward(battleSource, &AudioSource::Play);
    } else if (battleSource && battleSource->IsPlaying()) {
        // Without the check, a false with no battle on would resume sources that something else
        // had paused.
        battleSource->Stop();
        Forward(musicSource, &AudioSource::Resume);
        Forward(ambientSource, &AudioSource::Resume);
    }
}

}  // namespace Quorvath
