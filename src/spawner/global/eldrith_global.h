#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_source.h"
#include "platform/core/static.h"
#include "platform/scene/component.h"
#include "spawner/global/audio_clip_info.h"

namespace Quorvath {

class BaseGameTime;
class PoolManager;

/// The spawner's scene-wide services: its diagnostic log, to the engine log and optionally to a file, a ring of sound
/// emitters for one-shot sounds, and spawning and despawning for code that is not a spawner.
class EldrithGlobal : public Component {
public:
    /// The scene's services; empty when there are none.
    static inline Ref<EldrithGlobal> Instance;

    Ref<MixerGroup> _outputAudioMixerGroup;
    /// Nothing is logged while it is off.
    bool _debugMode = false;
    /// Diagnostics also go to the log file.
    bool _writeToFile = false;
    /// Relative to the working directory.
    std::string _logFileName = "Eldrith.log";
    Ref<Quorvath::PoolManager> _poolManager;
    std::vector<Ref<AudioSource>> _audioSources;
    /// Replaced at creation by the number of voices that the platform sounds at once.
    int _maxAudioSources = 32;
    int _audioSourceIndex = 0;

    Ref<MixerGroup> OutputAudioMixerGroup() const { return _outputAudioMixerGroup; }
    void SetOutputAudioMixerGroup(Ref<MixerGroup> group) { _outputAudioMixerGroup = group; }
    bool DebugMode() const { return _debugMode; }
    bool WriteToFile() const { return _writeToFile; }
    const std::string& LogFileName() const { return _logFileName; }
    Ref<Quorvath::PoolManager> PoolManager() const { return _poolManager; }
    void SetPoolManager(Ref<Quorvath::PoolManager> poolManager) { _poolManager = poolManager; }

    void OnCreate() override;
    void OnDestroy() override;

    /// Logs a diagnostic, in debug mode only: the message, the object's name and the game time, and with the date
    /// and time in front to the log file.
    static void DebugLog(const Object* obj, std::string_view debugStr, bool showTimestamp = true);
    /// As DebugLog, with the message formatted only when it is logged.
    template <class... Args>
    static void DebugLogFormat(const Object* obj, fmt::format_string<Args...> format, Args&&... args)
    {
        if (IsLogging())
            DebugLog(obj, fmt::format(format, std::forward<Args>(args)...));
    }
    /// Whether DebugLog writes anything.
    static bool IsLogging() { return Instance && Instance->_debugMode; }
    /// The game clock's time as "(9:05)"; empty without a clock.
    static std::string GetGameTimeStamp();

    void PlaySound(const SoundData& soundData, Vec3 playPosition);
    void PlaySound(const AudioClipInfo& clipInfo, Vec3 playPosition);

    /// An instance from the pool manager, marked as made by these services, or a plain copy when there is no pool
    /// manager.
    Ref<Object> Spawn(Ref<Object> sourceObj, Vec3 position, Quat rotation, Ref<Object> parent);
    /// Back to its pool, or destroyed when there is no pool manager.
    void Despawn(Ref<Object> instance);

private:
    /// The clock that stamps the log.
    static inline Ref<BaseGameTime> _gameTime;
    /// The log file while it is open; empty otherwise.
    static inline Static<std::string> logFile;

    /// This copy opened the log file, and closes it.
    bool _ownsLogFile = false;

    void OpenLogFile();
    void MakeAudioSources();
    void Play(Ref<AudioClip> clip, Ref<MixerGroup> group, bool is3D, float volume, float minRange, float maxRange,
              Vec3 playPosition);
};

}  // namespace Quorvath
