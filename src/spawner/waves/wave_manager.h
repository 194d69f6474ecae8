#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_eldrith_guid.h"

namespace Quorvath {

class LevelManager;
class WaveSpawner;

/// The waves of one level, switched on one after another as each completes.
class WaveManager : public Component, public IEldrithGuid {
public:
    std::string _levelName;
    std::vector<Ref<WaveSpawner>> _waves;
    /// Wave repeats count toward the wave number.
    bool _accumulateWaveRepeats = true;
    int _currentWaveIndex = 0;
    Ref<Quorvath::LevelManager> _levelManager;
    std::string _objectGuid;

    void OnCreate() override;
    void OnStart() override;

    /// Prepares the pools of every wave's templates, since the waves wait switched off.
    void RegisterPools();
    void ActivateCurrentWave();
    /// The current wave has completed: the next one comes.
    void WaveCompleted();
    /// Switches on every wave whose time of day is current.
    void ActivateWaves();
    /// The current wave's number from 1, counting the repeats of the waves so far when they accumulate.
    int WaveNumber() const { return CalcWaveNumber(); }
    int CalcWaveNumber() const;
    /// The waves of the level, each repeat counted.
    int GetWavesCount() const;
    void ResetToDefault();
    void SetLevelManager(Ref<Quorvath::LevelManager> levelManager) { _levelManager = levelManager; }
    /// The one set by the level manager, else the one on this object or the nearest above it.
    Ref<Quorvath::LevelManager> LevelManager();

    void GenerateGuid() override;
    const std::string& GetGuid() const override { return _objectGuid; }
    void SetGuid(std::string_view guid) override { _objectGuid = guid; }
};

}  // namespace Quorvath
