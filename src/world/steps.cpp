/*
 * Implements small helpers that the world's components share for tag checks, visibility,
 * placement, sound and finding the game controller. They keep no state, and empty references are
 * skipped so that callers need no checks of their own.
 */
#include "world/steps.h"

#include "platform/audio/audio_source.h"
#include "platform/kits/character/player/game_controller.h"
#include "platform/physics/collider.h"
#include "save/connector.h"
#include "save/cues.h"

namespace Quorvath {

bool IsPlayer(const Collider& collider)
{
    return collider.Owner().HasTag("Player");
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown)
{
    for (const Ref<Object>& object : objects)
        ShowIfSet(object, shown);
}

void PutAt(Ref<Object> object, Ref<Object> mark)
{
    // An empty mark leaves the object where it is.
    if (object && mark)
        object->SetPositionAndRotation(mark->Position(), mark->Rotation());
}

void PlayOnce(Ref<AudioSource> source, Ref<AudioClip> clip, float volume)
{
    Forward(source, &AudioSource::PlayOneShot, clip, volume);
}

Routine CatchGameController(Ref<GameController>& gameCont)
{
    constexpr float FindWait = 0.1f;
    co_await Seconds(FindWait);
    CatchInstance(gameCont);
}

}  // namespace Quorvath
