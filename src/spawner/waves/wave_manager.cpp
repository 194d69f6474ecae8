/*
 * Plays a level's waves in list order by switching their objects on. Creation registers the pools
 * and switches the waves off, start-up switches on the one at _currentWaveIndex, and a finished
 * wave calls WaveCompleted to move on. After the last wave the index passes the end of the list,
 * which IsInside catches.
 */
#include "spawner/waves/wave_manager.h"

#include "platform/reflect/reflect.h"
#include "spawner/waves/level_manager.h"
#include "spawner/waves/wave_spawner.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(WaveManager, FIELDS(_levelName, _waves, _accumulateWaveRepeats, _currentWaveIndex, _levelManager, _objectGuid),
        OPERATIONS(RegisterPools, ActivateCurrentWave, WaveCompleted, ActivateWaves, WaveNumber, CalcWaveNumber,
                   GetWavesCount, ResetToDefault, SetLevelManager, LevelManager, GenerateGuid, GetGuid, SetGuid));

namespace {

bool IsInside(int index, std::size_t count)
{
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void WaveManager::OnCreate()
{
    // A level manager may already have registered these pools, so registering twice has to be
    // harmless.
    RegisterPools();
    for (const Ref<WaveSpawner>& wave : _waves)
        wave->Owner().SetActive(false);
}

void WaveManager::RegisterPools()
{
    for (const Ref<WaveSpawner>& wave : _waves)
        wave->RegisterPools();
}

void WaveManager::OnStart()
{
    ActivateCurrentWave();
}

void WaveManager::ActivateCurrentWave()
{
    if (IsInside(_currentWaveIndex, _waves.size()))
        _waves[static_cast<std::size_t>(_currentWaveIndex)]->Owner().SetActive(true);
}

void WaveManager::WaveCompleted()
{
    ++_currentWaveIndex;
    ActivateCurrentWave();
}

void WaveManager::ActivateWaves()
{
    const EldrithSpawner& spawner = *EldrithSpawner::Instance;
    for (const Ref<WaveSpawner>& wave : _waves)
        if (spawner.IsInCurrentTimeOfDay(wave->_timeOfDay))
            wave->Owner().SetActive(true);
}

int WaveManager::CalcWaveNumber() const
{
    int number = _currentWaveIndex + 1;
    if (!_accumulateWaveRepeats)
        return number;
    // On the second wave, index 1, with 2 repeats done by the first and 1 by the second, the
    // number is 2 + 2 + 1 = 5.
    for (int index = 0; index <= _currentWaveIndex && IsInside(index, _waves.size()); ++index) {
        const WaveSpawner& wave = *_waves[static_cast<std::size_t>(index)];
        if (wave.RepeatWave())
            number += wave.CurrentRepeat();
    }
    return number;
}

int WaveManager::GetWavesCount() const
{
    int count = 0;
    // A wave with 2 repeats counts 3 and one without counts 1, so the two make 4.
    for (const Ref<WaveSpawner>& wave : _waves)
        count += wave->NumberOfRepeats() + 1;
    return count;
}

void WaveManager::ResetToDefault()
{
    // Passing false leaves a wave set for the whole day as it is.
    for (const Ref<WaveSpawner>& wave : _waves)
        wave->ResetWave(false);
    _currentWaveIndex = 0;
}

// The class name is qualified because the method of the same name hides it. A manager found above
// is not stored, so the search repeats on each call.
Ref<Quorvath::LevelManager> WaveManager::LevelManager()
{
    if (!_levelManager)
        return Owner().GetInParents<Quorvath::LevelManager>();
    return _levelManager;
}

void WaveManager::GenerateGuid()
{
    IEldrithGuid::GenerateInto(_objectGuid);
}

}  // namespace Quorvath
