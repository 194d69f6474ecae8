/*
 * Plays the warning as soon as the wave starts, then schedules WaveStartSound by its name as a
 * string, so renaming that method means changing both.
 */
#include "spawner/waves/wave_warning.h"

#include "platform/reflect/reflect.h"
#include "spawner/waves/wave_sound.h"

namespace Quorvath {

REFLECT(WaveWarning, FIELDS(_warningSound, _waveDelay, _waveStartSound), OPERATIONS(OnWaveStarted, WaveStartSound));

void WaveWarning::OnWaveStarted()
{
    WaveSound::PlayFlat(_warningSound);
    CallLater("WaveStartSound", _waveDelay);
}

void WaveWarning::WaveStartSound()
{
    WaveSound::PlayFlat(_waveStartSound);
}

}  // namespace Quorvath
