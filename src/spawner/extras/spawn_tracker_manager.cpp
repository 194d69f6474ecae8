/*
 * Stores the display's counters and writes them, with messages and prompts, into text elements.
 * The number setters update a field and its text together; the message setters write a line and
 * start a routine that blanks it after a wait. Showing an instruction panel goes through both
 * message setters first, then starts a routine that hides the panel.
 */
#include "spawner/extras/spawn_tracker_manager.h"

#include "platform/reflect/reflect.h"
#include "spawner/extras/scene_singleton.h"

namespace Quorvath {

REFLECT(SpawnTrackerManager,
        FIELDS(_systemMessage, _dialogueText, _spawnCountText, _scoreText, _repeatCounterText, _interactMessage,
               _interactIcon, _emptyIcon, _spawnCount, _score, _repeatCounter, _instructionsShowing),
        PROPERTY(SpawnCount, SpawnCount, SetSpawnCount), PROPERTY(Score, Score, SetScore),
        PROPERTY(RepeatCounter, RepeatCounter, SetRepeatCounter),
        OPERATIONS(SetInteractUI, SetDialogueText, ShowInstructions), OVERLOAD(SetSystemMessage, std::string),
        OVERLOAD(SetDialogueText, std::string));

namespace {

void ShowNumber(const Ref<Text>& text, int value)
{
    // A number without a text element is still stored by its setter, only not shown.
    if (text)
        text->SetText(std::to_string(value));
}

}  // namespace

void SpawnTrackerManager::OnCreate()
{
    ClaimSingleton(_instance, *this);
}

void SpawnTrackerManager::OnStart()
{
    SetInteractUI(nullptr, "");
}

void SpawnTrackerManager::SetSpawnCount(int value)
{
    // Held to the end of the method, so the stored count and the shown one change under the same
    // lock.
    const MonitorLock::Hold hold(countLock_);
    _spawnCount = value;
    ShowNumber(_spawnCountText, value);
}

void SpawnTrackerManager::SetScore(int value)
{
    _score = value;
    ShowNumber(_scoreText, value);
}

void SpawnTrackerManager::SetRepeatCounter(int value)
{
    _repeatCounter = value;
    ShowNumber(_repeatCounterText, value);
}

void SpawnTrackerManager::SetInteractUI(Ref<Sprite> icon, const std::string& text)
{
    if (_interactMessage)
        _interactMessage->SetText(text);
    // The icon element must be set, as OnStart already comes through here; the message is
    // optional.
    _interactIcon->sprite = icon ? icon : _emptyIcon;
}

void SpawnTrackerManager::SetSystemMessage(const std::string& someText, const SoundData* soundData, float duration)
{
    // The field is emptied along with the panel, so SetActive is not called on it again by the
    // next message.
    if (_instructionsShowing) {
        _instructionsShowing->SetActive(false);
        _instructionsShowing = nullptr;
    }
    _systemMessage->SetText(someText);
    // The sound plays at the world origin, so a 3D one is dropped when the main camera is farther
    // from there than its soundMaxRange.
    if (soundData)
        EldrithGlobal::Instance->PlaySound(*soundData, Vec3(0));
    Start("ClearSystemMessage", ClearSystemMessage(duration));
}

void SpawnTrackerManager::SetDialogueText(const std::string& someText, float duration)
{
    _dialogueText->SetText(someText);
    Start("ClearDialogueText", ClearDialogueText(duration));
}

void SpawnTrackerManager::ShowInstructions(Ref<Object> someObject, float duration)
{
    // This has to run before _instructionsShowing is set: SetSystemMessage hides the panel that
    // the field holds, which would otherwise be the new one.
    SetSystemMessage("", nullptr, DefaultMessageDuration);
    SetDialogueText("", DefaultMessageDuration);
    _instructionsShowing = someObject;
    someObject->SetActive(true);
    Start("HideInstructions", HideInstructions(someObject, duration));
}

Routine SpawnTrackerManager::ClearSystemMessage(float duration)
{
    co_await Seconds(duration);
    _systemMessage->SetText("");
}

Routine SpawnTrackerManager::ClearDialogueText(float duration)
{
    co_await Seconds(duration);
    _dialogueText->SetText("");
}

// The panel is passed in because _instructionsShowing may hold another one when the wait ends.
Routine SpawnTrackerManager::HideInstructions(Ref<Object> panel, float duration)
{
    co_await Seconds(duration);
    panel->SetActive(false);
    // A later panel may have taken its place in the meantime, and stays shown.
    if (_instructionsShowing == panel)
        _instructionsShowing = nullptr;
}

}  // namespace Quorvath
