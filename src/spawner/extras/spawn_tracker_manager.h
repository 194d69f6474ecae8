#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/world/monitor_lock.h"

namespace Quorvath {

/// The scene's display of tracked spawns: a live count, a score, a repeat counter, timed system messages and dialogue
/// lines, an interaction prompt and timed instruction panels.
class SpawnTrackerManager : public Component {
public:
    static constexpr float DefaultMessageDuration = 5;

    Ref<Text> _systemMessage;
    Ref<Text> _dialogueText;
    Ref<Text> _spawnCountText;
    Ref<Text> _scoreText;
    Ref<Text> _repeatCounterText;
    Ref<Text> _interactMessage;
    Ref<Image> _interactIcon;
    /// Shown in the prompt's icon when no icon is given.
    Ref<Sprite> _emptyIcon;
    int _spawnCount = 0;
    int _score = 0;
    /// Repeats of wave items completed.
    int _repeatCounter = 0;
    /// The instruction panel now shown.
    Ref<Object> _instructionsShowing;

    /// The scene's display; the first one made.
    static Ref<SpawnTrackerManager> Instance() { return _instance; }

    int SpawnCount() const { return _spawnCount; }
    void SetSpawnCount(int value);
    int Score() const { return _score; }
    void SetScore(int value);
    int RepeatCounter() const { return _repeatCounter; }
    void SetRepeatCounter(int value);

    void OnCreate() override;
    void OnStart() override;

    /// Shows the prompt's text and icon, or the empty icon when there is none.
    void SetInteractUI(Ref<Sprite> icon, const std::string& text);
    /// Hides the instruction panel, shows the message, plays the sound if given, and clears the message after
    /// `duration` seconds; an earlier message's clearing is not cancelled.
    void SetSystemMessage(const std::string& someText, const SoundData* soundData = nullptr,
                          float duration = DefaultMessageDuration);
    /// Shows the line and clears it after `duration` seconds; an earlier line's clearing is not cancelled.
    void SetDialogueText(const std::string& someText, float duration = DefaultMessageDuration);
    /// Clears the message and the line and shows the panel for `duration` seconds.
    void ShowInstructions(Ref<Object> someObject, float duration);

private:
    static inline Ref<SpawnTrackerManager> _instance;

    Routine ClearSystemMessage(float duration);
    Routine ClearDialogueText(float duration);
    Routine HideInstructions(Ref<Object> panel, float duration);

    /// Taken while the spawn count is written.
    MonitorLock countLock_;
};

}  // namespace Quorvath
