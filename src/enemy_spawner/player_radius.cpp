/*
 * Measures each frame how far the player is from a point and reports when he crosses the radius
 * around it. Track keeps PlayerInArea as the last known side, so that the hook and the
 * controller's events fire only on a change.
 */
#include "enemy_spawner/player_radius.h"

#include "enemy_spawner/spawner_settings.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(Halvenpike::PlayerRadius, FIELDS(TagPlayer, AIDetectPlayerRadius, PlayerDist, PlayerInArea));
REFLECT(Halvenpike::vManualPosition, BASE(Halvenpike::PlayerRadius), FIELDS(AISpawner));

}  // namespace Quorvath

namespace Halvenpike {

Ref<Object> PlayerRadius::FindPlayer() const
{
    const Ref<Object> player = FindByTag(TagPlayer);
    if (!player)
        Log::Write(Log::Level::Warning, "Quellmarch: Player Tag not found in the scene, the system will not work, "
                                        "select another in general configuration tab");
    return player;
}

void PlayerRadius::Track(const Object& player)
{
    PlayerDist = Distance(player.Position(), Owner().Position());
    // Both comparisons are strict, so at exactly the radius the side stays as it was: with 50, he
    // enters at 49.9 and leaves at 50.1.
    const bool hasCrossed = PlayerInArea ? PlayerDist > AIDetectPlayerRadius : PlayerDist < AIDetectPlayerRadius;
    if (!hasCrossed)
        return;
    PlayerInArea = !PlayerInArea;
    OnPlayerCrossed();
    (PlayerInArea ? Controller().onPlayerEnterRadiusAreaSpawner : Controller().onPlayerExitRadiusAreaSpawner).Fire();
}

void vManualPosition::OnFrame()
{
    if (const Ref<Object> player = FindPlayer())
        Track(*player);
}

void vManualPosition::OnPlayerCrossed()
{
    AISpawner->PlayerInArea = PlayerInArea;
}

}  // namespace Halvenpike
