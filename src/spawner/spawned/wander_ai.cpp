/*
 * Moves a navigation agent in a repeating routine, either to random points around home or through
 * a list of waypoints. Both ways in lead to StartBoid: the end of the spawn action for a spawned
 * object, and OnStart for the player's own. StartBoid records home before it starts a routine,
 * because Wander draws its targets around that point. Each routine sets a path, gives it a second
 * to get under way, then checks every frame until the agent arrives or has no path.
 */
#include "spawner/spawned/wander_ai.h"

#include <limits>

#include "platform/core/random.h"
#include "platform/navigation/nav_agent.h"
#include "platform/reflect/reflect.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/utility/utility.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

/// Above this the agent still has some way to go.
constexpr float Arrived = std::numeric_limits<float>::denorm_min();
/// Seconds for a new path to get under way before arrival is watched.
constexpr float SetOff = 1;
/// How far a wander target may lie from the navigation mesh, and how far a retry moves from a failed one.
constexpr float NavReach = 2;
constexpr float DefaultRaycastDistance = 1000;
/// Draws of 0 to 99 at or above this offset an axis the positive way.
constexpr int PositiveDraw = 50;
constexpr int DrawCount = 100;

}  // namespace

REFLECT_ENUM(WanderAI::BehaviorType, Stationary, Wander, Waypoints);
REFLECT(WanderAI, BASE(Spawnable),
        FIELDS(_behaviorType, _wanderRadius, _minWanderRange, _wanderWaitMin, _wanderWaitMax, _waypoints, _isPlayer,
               _homePosition, _agent),
        OPERATIONS(StartBoid, Wander, Waypoints, GetRandomPos));

void WanderAI::OnCreate()
{
    Spawnable::OnCreate();
    _agent = Owner().Get<NavAgent>();
}

void WanderAI::OnStart()
{
    if (_isPlayer)
        StartBoid();
    else
        Spawnable::OnStart();
}

void WanderAI::SpawnActionComplete()
{
    Spawnable::SpawnActionComplete();
    StartBoid();
}

void WanderAI::StartBoid()
{
    EnableNavMeshAgent(true);
    _homePosition = Owner().Position();
    switch (_behaviorType) {
    case BehaviorType::Waypoints: Start("Waypoints", Waypoints()); break;
    case BehaviorType::Wander: Start("Wander", Wander()); break;
    case BehaviorType::Stationary: break;
    }
}

Routine WanderAI::Wander()
{
    for (;;) {
        // Tested at the start of each round. An agent that is off, or off the mesh, ends the
        // wandering until StartBoid runs again.
        if (!_agent->IsEnabled() || !_agent->IsOnNavMesh())
            co_return;
        co_await Seconds(Random().Range(_wanderWaitMin, _wanderWaitMax));
        bool isValid = false;
        const Vec3 target = ValidateSpawnPos(GetRandomPos(_minWanderRange, _wanderRadius, _homePosition), isValid);
        // The agent may have left the mesh during the wait, so this is tested again. Without a
        // valid target the round sets no new path and the next one draws another.
        if (isValid && _agent->IsOnNavMesh()) {
            NavPath path;
            _agent->CalculatePath(target, path);
            _agent->SetPath(path);
            if (_agent->HasPath())
                _agent->SetDestination(target);
        }
        co_await Seconds(SetOff);
        while (_agent->HasPath() && _agent->RemainingDistance() > Arrived)
            co_await EndOfFrame();
    }
}

Routine WanderAI::Waypoints()
{
    if (_waypoints.empty())
        co_return;
    // With three waypoints the index runs 0, 1, 2 and back to 0. The empty list has to be turned
    // away first, since a remainder by 0 is undefined.
    for (std::size_t index = 0;; index = (index + 1) % _waypoints.size()) {
        const Vec3 target = _waypoints[index]->Position();
        NavPath path;
        _agent->CalculatePath(target, path);
        _agent->SetPath(path);
        _agent->SetDestination(target);
        co_await Seconds(SetOff);
        while (_agent->RemainingDistance() > Arrived && _agent->HasPath())
            co_await EndOfFrame();
        co_await Seconds(Random().Range(_wanderWaitMin, _wanderWaitMax));
    }
}

Vec3 WanderAI::ValidateSpawnPos(Vec3 spawnPos, bool& isValid)
{
    isValid = false;
    Vec3 candidate = spawnPos;
    for (int attempt = 0; attempt < VALIDATION_RETRIES; ++attempt) {
        if (Navigation::NearestPoint(candidate, NavReach)) {
            isValid = true;
            return candidate;
        }
        EldrithGlobal::DebugLogFormat(
            &Owner(), "Failed to spawn. Could not find valid spawn position at ({:.2f}, {:.2f}, {:.2f})", candidate.x,
            candidate.y, candidate.z);
        // Each retry starts from the first position, not from the last candidate, so retries do
        // not drift away. Around x 10 and z 10 it tries x 8 or 12 with z 8 or 12.
        candidate = GetRandomPos(NavReach, NavReach, spawnPos);
    }
    return {};
}

Vec3 WanderAI::GetRandomPos(float minRange, float maxRange, Vec3 startPos)
{
    // Each axis has its own offset, so the ranges bound a square and not a circle: with 1 and 5
    // the point lies about 1.41 to 7.07 from the start, measured flat.
    const float dx = Random().Range(minRange, maxRange);
    const int sx = Random().Range(0, DrawCount);
    const float dz = Random().Range(minRange, maxRange);
    const int sz = Random().Range(0, DrawCount);
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    const float reach = spawner ? spawner->RaycastDistance() : DefaultRaycastDistance;
    // A draw of 49 subtracts the offset and one of 50 adds it: from 10 with an offset of 3 that
    // gives 7 or 13, at even odds.
    const float x = sx >= PositiveDraw ? startPos.x + dx : startPos.x - dx;
    const float z = sz >= PositiveDraw ? startPos.z + dz : startPos.z - dz;
    return {x, Utility::GetAdjustedYPos(x, startPos.y, z, reach), z};
}

}  // namespace Quorvath
