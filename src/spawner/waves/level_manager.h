#pragma once

#include "platform/scene/component.h"
#include "spawner/data/i_eldrith_guid.h"
#include "spawner/global/audio_clip_info.h"

namespace Quorvath {

class MixerGroup;
class WaveManager;

/// The levels of a game of waves, started by index, with a sound and callbacks as each starts and completes.
class LevelManager : public Component, public IEldrithGuid {
public:
    bool _autoStart = true;
    int _startLevelIndex = 0;
    std::vector<Ref<WaveManager>> _levels;
    AudioClipInfo _onLevelStartedSound;
    AudioClipInfo _onLevelCompleteSound;
    Ref<MixerGroup> _outputAudioMixerGroup;
    int _currentLevelIndex = 0;
    /// The index last started, -1 before any.
    int _currentStartedIndex = -1;
    Callbacks<> _onLevelStartedEventHandler;
    Callbacks<> _onLevelCompleteEventHandler;
    std::string _objectGuid;

    void OnCreate() override;
    void OnStart() override;

    void StartLevel(int levelIndex);
    void NextLevel();
    /// The callbacks fire only for the level last started.
    void CompleteLevel();
    void PlaySound(const AudioClipInfo& clipInfo);
    void ResetToDefault(bool autoStart = false);

    void GenerateGuid() override;
    const std::string& GetGuid() const override { return _objectGuid; }
    void SetGuid(std::string_view guid) override { _objectGuid = guid; }
};

}  // namespace Quorvath
