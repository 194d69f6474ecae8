#pragma once

#include "platform/scene/component.h"

// Small steps that several of the world's components take. Each passes over an empty reference.
namespace Quorvath {

class AudioClip;
class AudioSource;
class GameController;

bool IsPlayer(const Collider& collider);

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown);

/// Gives an object the world position and rotation of another.
void PutAt(Ref<Object> object, Ref<Object> mark);

void PlayOnce(Ref<AudioSource> source, Ref<AudioClip> clip, float volume);

/// Fills an empty reference with the game controller, a moment after the scene has started. The reference must be a
/// field of the component that runs the routine.
Routine CatchGameController(Ref<GameController>& gameCont);

/// Counts come from save files, so a sum stops at the ends of the range instead of overflowing.
inline int SafeSum(int left, int right)
{
    return RoundToInt(static_cast<double>(left) + right);
}

}  // namespace Quorvath
