/*
 * Runs a list of levels, each a WaveManager on its own object, by switching that object on.
 * Creation prepares each level and switches it off, start-up opens the first when _autoStart is
 * set, and later moves go through StartLevel, which checks the index. Starting a level does not
 * switch off the one before it.
 */
#include "spawner/waves/level_manager.h"

#include "platform/reflect/reflect.h"
#include "spawner/waves/wave_manager.h"
#include "spawner/waves/wave_sound.h"

namespace Quorvath {

REFLECT(LevelManager,
        FIELDS(_autoStart, _startLevelIndex, _levels, _onLevelStartedSound, _onLevelCompleteSound,
               _outputAudioMixerGroup, _currentLevelIndex, _currentStartedIndex, _onLevelStartedEventHandler,
               _onLevelCompleteEventHandler, _objectGuid),
        OPERATIONS(StartLevel, NextLevel, CompleteLevel, PlaySound, GenerateGuid, GetGuid, SetGuid),
        OVERLOAD(ResetToDefault, bool), OVERLOAD(ResetToDefault));

void LevelManager::OnCreate()
{
    for (const Ref<WaveManager>& level : _levels) {
        // The level waits switched off, and its waves with it, until its turn.
        level->RegisterPools();
        // Handed over directly, so the level finds this manager without having to sit below it in
        // the object tree.
        level->SetLevelManager(*this);
        level->Owner().SetActive(false);
    }
}

void LevelManager::OnStart()
{
    if (!_autoStart)
        return;
    _currentLevelIndex = _startLevelIndex;
    StartLevel(_startLevelIndex);
}

void LevelManager::StartLevel(int levelIndex)
{
    // With three levels the valid indexes are 0 to 2, so NextLevel from 2 asks for 3 and neither
    // index changes.
    if (levelIndex < 0 || static_cast<std::size_t>(levelIndex) >= _levels.size())
        return;
    // The callbacks run before the indexes move and before the level's object is on, so a listener
    // reached through NextLevel still reads the previous index.
    _onLevelStartedEventHandler.Fire();
    _currentLevelIndex = levelIndex;
    _currentStartedIndex = levelIndex;
    _levels[static_cast<std::size_t>(levelIndex)]->Owner().SetActive(true);
}

void LevelManager::NextLevel()
{
    PlaySound(_onLevelStartedSound);
    StartLevel(_currentLevelIndex + 1);
}

void LevelManager::CompleteLevel()
{
    if (_currentLevelIndex == _currentStartedIndex)
        _onLevelCompleteEventHandler.Fire();
    PlaySound(_onLevelCompleteSound);
}

void LevelManager::PlaySound(const AudioClipInfo& clipInfo)
{
    WaveSound::Play(clipInfo, _outputAudioMixerGroup);
}

void LevelManager::ResetToDefault(bool autoStart)
{
    for (const Ref<WaveManager>& level : _levels)
        level->ResetToDefault();
    _currentLevelIndex = _startLevelIndex;
    if (autoStart)
        StartLevel(_startLevelIndex);
}

void LevelManager::GenerateGuid()
{
    IEldrithGuid::GenerateInto(_objectGuid);
}

}  // namespace Quorvath
