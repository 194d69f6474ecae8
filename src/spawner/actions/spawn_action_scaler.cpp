/*
 * Scales the object between `_minScale` and its full size, one step a frame in a coroutine. Both
 * directions share `_targetScale`, so a shrink starts from the size read at the last spawn, not
 * from the current one.
 */
#include "spawner/actions/spawn_action_scaler.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SpawnAction_Scaler, BASE(BaseSpawnAction),
        FIELDS(_minScale, _scaleUpLength, _scaleDownLength, _sinkOnDespawn, _sinkDistance, _targetScale));

void SpawnAction_Scaler::PerformSpawnAction()
{
    // The pool has already given the object its spawn scale, which is the size to grow to.
    _targetScale = Owner().LocalScale();
    Start("Grow", Grow());
}

void SpawnAction_Scaler::PerformDespawnAction()
{
    Start("Shrink", Shrink());
}

void SpawnAction_Scaler::FinalSpawnState()
{
    Owner().SetLocalScale(_targetScale);
}

void SpawnAction_Scaler::FinalDespawnState()
{
    Owner().SetLocalScale({0, 0, 0});
}

Routine SpawnAction_Scaler::Grow()
{
    float elapsed = 0;
    while (elapsed < _scaleUpLength) {
        // With a minimum of 0, a target of 1 and a length of 2, 0.5 seconds in gives 1 * 0.5 / 2 =
        // 0.25. A length of 0 skips the loop, so it never divides here.
        const float scale = _minScale + (_targetScale.x - _minScale) * elapsed / _scaleUpLength;
        Owner().SetLocalScale({scale, scale, scale});
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    SpawnActionComplete();
}

Routine SpawnAction_Scaler::Shrink()
{
    const float startHeight = Owner().Position().y;
    float elapsed = 0;
    while (elapsed < _scaleDownLength) {
        const float fraction = elapsed / _scaleDownLength;
        const float scale = _targetScale.x + (_minScale - _targetScale.x) * fraction;
        Owner().SetLocalScale({scale, scale, scale});
        if (_sinkOnDespawn) {
            // Read anew each frame, so sideways movement from elsewhere is kept while the height
            // follows `startHeight`.
            Vec3 position = Owner().Position();
            position.y = startHeight - _sinkDistance * fraction;
            Owner().SetPosition(position);
        }
        elapsed += Time::Delta();
        co_await NextFrame();
    }
    DespawnActionComplete();
}

}  // namespace Quorvath
