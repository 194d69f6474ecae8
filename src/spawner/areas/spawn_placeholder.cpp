/*
 * Polls the camera and the player until the real object can be made unseen, or until the player is
 * too far away. Two coroutines start on enable and share _spawned: one looks for the moment to
 * spawn, the other for the moment to drop. Both paths end by handing the placeholder back to the
 * world spawner. The request must be set before the component is enabled, or neither coroutine
 * starts.
 */
#include "spawner/areas/spawn_placeholder.h"

#include <optional>

#include "platform/reflect/reflect.h"
#include "platform/render/camera.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {

REFLECT(SpawnPlaceholder, FIELDS(_spawned, _tolerance, _minOcclusion, _maxOcclusion),
        OPERATIONS(Spawned, ResetToDefault, SpawnInstance));

namespace {

constexpr float ViewCheckInterval = 0.1f;
constexpr float RangeCheckInterval = 1;
/// How far beyond the spawner's radius the player may go before a waiting placeholder is dropped.
constexpr float DropDistanceBeyondRadius = 32;

/// None while the spawner has no player, for whom the placeholder then waits: it neither turns nor is dropped.
std::optional<float> DistanceToPlayer(const Object& placeholder)
{
    const Ref<Object> player = EldrithSpawner::Instance->PlayerTransform();
    if (!player)
        return std::nullopt;
    return glm::distance(placeholder.Position(), player->Position());
}

}  // namespace

void SpawnPlaceholder::OnCreate()
{
    // With a tolerance of 0.3 the view test accepts coordinates between -0.3 and 1.3, so an object
    // just past the screen's edge still counts as seen.
    _minOcclusion = 0 - _tolerance;
    _maxOcclusion = _tolerance + 1;
}

void SpawnPlaceholder::OnEnable()
{
    if (!_spawnData)
        return;
    // This runs even without a prefab, so a placeholder that can spawn nothing is still dropped
    // once the player is far enough away.
    Start("RangeCheck", RangeCheck());
    if (_spawnData->spawnPrefab)
        Start("ViewCheck", ViewCheck());
    else
        EldrithGlobal::DebugLog(&Owner(), "Error: Prefab is null. Nothing will spawn.");
}

void SpawnPlaceholder::OnDisable()
{
    StopAllRoutines();
}

void SpawnPlaceholder::ResetToDefault()
{
    // Only the flag is cleared; the request stays until it is replaced.
    _spawned = false;
}

bool SpawnPlaceholder::IsInView() const
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return true;
    const Vec3 view = camera->WorldToViewport(Owner().Position());
    const auto inside = [this](float value) { return _minOcclusion < value && value < _maxOcclusion; };
    // A point behind the camera can still project inside the margins, so its depth must be
    // positive as well.
    return view.z > 0 && inside(view.x) && inside(view.y);
}

Routine SpawnPlaceholder::ViewCheck()
{
    while (!_spawned) {
        // Without a camera nothing can be out of view, so the placeholder waits for one or for its drop.
        if (const std::optional<float> distance = DistanceToPlayer(Owner());
            !IsInView() && distance && *distance >= EldrithSpawner::Instance->MinimumSpawnRange())
            SpawnInstance();
        co_await Seconds(ViewCheckInterval);
    }
}

Routine SpawnPlaceholder::RangeCheck()
{
    while (true) {
        if (_spawned) {
            co_await NextFrame();
            co_return;
        }
        co_await Seconds(RangeCheckInterval);
        const std::optional<float> distance = DistanceToPlayer(Owner());
        // With a spawn radius of 100 the placeholder is dropped beyond 132, not at it.
        if (distance && *distance > EldrithSpawner::Instance->SpawnRadius() + DropDistanceBeyondRadius) {
            // The mode is tested here so that the message is not formatted when it would go
            // unused.
            if (EldrithGlobal::Instance && EldrithGlobal::Instance->DebugMode())
                EldrithGlobal::DebugLog(
                    &Owner(), fmt::format("Out of Range. Distance = {} prefab = {}", *distance,
                                          _spawnData->spawnPrefab ? _spawnData->spawnPrefab->Name() : std::string()));
            EldrithSpawner::Instance->ReleasePlaceholder(*this);
        }
    }
}

void SpawnPlaceholder::SpawnInstance()
{
    if (_spawned || !EldrithSpawner::Instance || EldrithSpawner::Quitting())
        return;
    // Set before the spawn request, so a call that comes back in while it runs returns at the
    // guard. The guard itself leaves the flag clear, and a later call may still succeed.
    _spawned = true;
    constexpr bool manualSpawn = false;
    constexpr bool randomRotation = true;
    constexpr bool validatePosition = true;
    EldrithSpawner::Instance->Spawn(*_spawnData, manualSpawn, randomRotation, validatePosition);
    EldrithSpawner::Instance->ReleasePlaceholder(*this);
}

}  // namespace Quorvath
