/*
 * Turns wave events into messages, sounds and a count on the spawn tracker display. Start and
 * completion share ShowWaveMessage, while item repeats play their sound directly. The manager and
 * display are looked up at each call, so nothing is cached between events.
 */
#include "spawner/waves/wave_tracker.h"

#include <fmt/format.h>

#include "platform/reflect/reflect.h"
#include "spawner/extras/spawn_tracker_manager.h"
#include "spawner/waves/wave_manager.h"
#include "spawner/waves/wave_sound.h"

namespace Quorvath {

REFLECT(WaveTracker,
        FIELDS(_waveStartedSound, _waveCompletedSound, _waveItemRepeatStartedSound, _waveItemRepeatCompletedSound,
               _debugLog),
        OPERATIONS(OnWaveStarted, OnWaveComplete, OnWaveItemRepeatStarted, OnWaveItemRepeatComplete));

void WaveTracker::OnWaveStarted()
{
    ShowWaveMessage("Wave {0} Starting", _waveStartedSound);
}

void WaveTracker::OnWaveComplete()
{
    ShowWaveMessage("Wave {0} Completed", _waveCompletedSound);
}

void WaveTracker::ShowWaveMessage(std::string_view format, const Ref<AudioClip>& sound)
{
    const Ref<WaveManager> manager = Owner().Get<WaveManager>();
    const Ref<SpawnTrackerManager> display = SpawnTrackerManager::Instance();
    // Without a manager or a display there is no text, sound or log line.
    if (!manager || !display)
        return;
    // The format arrives as a parameter, so fmt cannot check it at compile time and needs the
    // runtime wrapper.
    const std::string text = fmt::format(fmt::runtime(format), manager->WaveNumber());
    const SoundData soundData = WaveSound::Flat(sound);
    display->SetSystemMessage(text, &soundData);
    if (_debugLog)
        Log::Info("{}", text);
}

void WaveTracker::OnWaveItemRepeatStarted()
{
    WaveSound::PlayFlat(_waveItemRepeatStartedSound);
}

void WaveTracker::OnWaveItemRepeatComplete()
{
    // The counter needs the display, but the sound plays without it.
    if (const Ref<SpawnTrackerManager> display = SpawnTrackerManager::Instance())
        display->SetRepeatCounter(display->RepeatCounter() + 1);
    WaveSound::PlayFlat(_waveItemRepeatCompletedSound);
}

}  // namespace Quorvath
