/*
 * Registers its owner as the spawner's player on start and again on each scene load, because the
 * spawner in Instance may by then be a different one that has not been told about this object.
 */
#include "spawner/world/assign_player.h"

#include "platform/content/scenes.h"
#include "platform/reflect/reflect.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(AssignPlayer, OPERATIONS(SetPlayerReference, OnSceneLoaded));

void AssignPlayer::OnStart()
{
    SetPlayerReference();
    Scenes::Get().loaded.Add(this, &AssignPlayer::OnSceneLoaded);
}

void AssignPlayer::SetPlayerReference()
{
    if (EldrithSpawner::Instance)
        EldrithSpawner::Instance->SetPlayerTransform(Owner());
    else
        Log::Warning("AssignPlayer: Eldrith is not present in the scene. You may ignore this if this is your "
                     "intention.");
}

void AssignPlayer::OnSceneLoaded()
{
    SetPlayerReference();
}

}  // namespace Quorvath
