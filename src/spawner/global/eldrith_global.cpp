/*
 * Offers logging, one-shot sounds and spawning through one shared instance, which sets itself up
 * in OnCreate. Sounds take turns on a fixed set of audio sources. Spawning and despawning go
 * through the pool manager when the scene has one, and otherwise create and destroy objects
 * directly. Log lines go to the log and, once a file has been opened, to that file as well.
 */
#include "spawner/global/eldrith_global.h"

#include "platform/audio/mixer.h"
#include "platform/core/culture.h"
#include "platform/core/files.h"
#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "spawner/clock/base_game_time.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/data/priorities.h"
#include "spawner/pools/pool_manager.h"

namespace Quorvath {

REFLECT(EldrithGlobal, PRIORITY(SpawnerPriority::GlobalServices),
        FIELDS(_outputAudioMixerGroup, _debugMode, _writeToFile, _logFileName, _poolManager),
        PROPERTY(OutputAudioMixerGroup, OutputAudioMixerGroup, SetOutputAudioMixerGroup),
        PROPERTY(PoolManager, PoolManager, SetPoolManager),
        OPERATIONS(DebugMode, WriteToFile, LogFileName, GetGameTimeStamp, Spawn, Despawn),
        OVERLOAD(PlaySound, AudioClipInfo, Vec3), OVERLOAD(PlaySound, SoundData, Vec3));

void EldrithGlobal::OnCreate()
{
    // A second component leaves before it opens a file or makes audio sources, so the first keeps
    // sole charge of both.
    if (Instance) {
        Destroy(Ref<EldrithGlobal>(this));
        return;
    }
    Instance = this;
    _poolManager = Find<Quorvath::PoolManager>();
    if (_writeToFile)
        OpenLogFile();
    MakeAudioSources();
    _gameTime = Find<BaseGameTime>(Inactive::Include);
}

void EldrithGlobal::OnDestroy()
{
    // A component that opened no file leaves the name alone, which covers the duplicate that
    // OnCreate removes.
    if (_ownsLogFile)
        logFile->clear();
}

void EldrithGlobal::DebugLog(const Object* obj, std::string_view debugStr, bool showTimestamp)
{
    if (!IsLogging())
        return;
    const std::string name = obj ? fmt::format(" ({})", obj->Name()) : std::string();
    const std::string stamp = GetGameTimeStamp();
    // The name stays empty until OpenLogFile succeeds, so after a failure there the lines go to
    // the log alone. A failed append does not hold back the log line below either.
    if (Instance->_writeToFile && !logFile->empty()) {
        const std::string line =
            showTimestamp ? fmt::format("{}: {}{} {}\n", Culture::DateAndTime(WallClock::Now()), debugStr, name, stamp)
                          : fmt::format("{}{} {}\n", debugStr, name, stamp);
        // Each line reaches the file at once, so that the file is whole up to the last line whatever stops the game.
        if (const Outcome written = Files::Append(*logFile, line); !written)
            Log::WriteOnce(
                Log::Level::Warning,
                fmt::format("Eldrith Spawner Warning: could not write the log file {}: {}", *logFile, written.Cause()));
    }
    Log::Info("{}{} {}", debugStr, name, stamp);
}

std::string EldrithGlobal::GetGameTimeStamp()
{
    if (!_gameTime)
        return {};
    // Both parts are cut to whole numbers and the minute is padded to two digits: hour 9 and
    // minute 5 give (9:05).
    return fmt::format("({}:{:02})", static_cast<int>(_gameTime->GetHour()), static_cast<int>(_gameTime->GetMinute()));
}

void EldrithGlobal::PlaySound(const SoundData& soundData, Vec3 playPosition)
{
    if (!soundData.audioClip)
        return;
    Play(soundData.audioClip, soundData.outputAudioMixerGroup, soundData.soundIs3D, soundData.soundVolume,
         soundData.soundMinRange, soundData.soundMaxRange, playPosition);
}

void EldrithGlobal::PlaySound(const AudioClipInfo& clipInfo, Vec3 playPosition)
{
    // AudioClipInfo carries no mixer group, so the service's own group is used; SoundData brings
    // its own.
    Play(clipInfo.clip, _outputAudioMixerGroup, clipInfo.is3D, clipInfo.volume, clipInfo.minRange, clipInfo.maxRange,
         playPosition);
}

Ref<Object> EldrithGlobal::Spawn(Ref<Object> sourceObj, Vec3 position, Quat rotation, Ref<Object> parent)
{
    if (!_poolManager)
        return Instantiate(sourceObj, position, rotation);
    constexpr float UnscaledFactor = 1;
    const Ref<Object> instance =
        _poolManager->Spawn(sourceObj, position, rotation, parent, UnscaledFactor, UnscaledFactor, Vec3(1, 1, 1));
    // The pool can return nothing, and callers must expect a null from here.
    if (!instance)
        return nullptr;
    // Marks the instance as made by this service, to tell it apart from those of the world
    // spawner.
    if (const Ref<ISpawnable> spawnable = instance->GetInChildren<ISpawnable>())
        spawnable->SetSpawnedBy(EldrithSpawnerTypes::SpawnedBy::EldrithGlobal);
    return instance;
}

void EldrithGlobal::Despawn(Ref<Object> instance)
{
    // Mirrors the choice in Spawn: with a pool the instance goes back to it, without one it is
    // destroyed.
    if (_poolManager)
        _poolManager->Despawn(instance);
    else
        Destroy(instance);
}

// Writes an empty file first and keeps its name only if that worked, since DebugLog takes a name
// that is not empty as leave to append.
void EldrithGlobal::OpenLogFile()
{
    // A log that cannot be made costs the diagnostics of the file, and nothing else.
    if (const Outcome created = Files::SafeWrite(_logFileName, ""); !created) {
        Log::Warning("Eldrith Spawner Warning: could not create the log file {}: {}", _logFileName, created.Cause());
        return;
    }
    *logFile = _logFileName;
    _ownsLogFile = true;
}

void EldrithGlobal::MakeAudioSources()
{
    // Makes as many sources as the mixer has real voices. The count must stay equal to the size of
    // the list, because Play wraps its index by it.
    _maxAudioSources = Mixer::RealVoiceCount;
    for (int index = 0; index < _maxAudioSources; ++index) {
        const Ref<AudioSource> source =
            Object::Create("AudioSource", Owner())->Add<AudioSource>([](AudioSource& added) {
                // A source stays silent until Play gives it a clip, and then sounds once.
                added.playOnEnable = false;
                added.loop = false;
            });
        _audioSources.push_back(source);
    }
}

void EldrithGlobal::Play(Ref<AudioClip> clip, Ref<MixerGroup> group, bool is3D, float volume, float minRange,
                         float maxRange, Vec3 playPosition)
{
    if (_audioSources.empty())
        return;
    // A 3D sound out of the main camera's reach takes no source: with a maxRange of 30, one at 31
    // is dropped and one at 30 plays. Flat sounds, and scenes without a main camera, skip this
    // test.
    if (const Ref<Camera> camera = Camera::Main();
        is3D && camera && Distance(camera->Owner().Position(), playPosition) > maxRange)
        return;
    // Takes the source used longest ago, whether or not it is still playing. Each setting is
    // written afresh, because the source still holds those of its previous sound.
    AudioSource& source = *_audioSources[_audioSourceIndex];
    source.outputGroup = group;
    source.Owner().SetPosition(playPosition);
    source.clip = clip;
    source.volume = volume;
    source.spatialBlend = is3D ? 1 : 0;
    source.minDistance = minRange;
    source.maxDistance = maxRange;
    source.Play();
    // With 4 sources the index runs 0, 1, 2, 3 and then returns to 0.
    _audioSourceIndex = _audioSourceIndex + 1 == _maxAudioSources ? 0 : _audioSourceIndex + 1;
}

}  // namespace Quorvath
