#pragma once

#include <vector>

#include "spawner/spawned/spawnable.h"

namespace Quorvath {

/// A spawnable that lives on its own: it stands, wanders around where it appeared or walks a loop of waypoints.
class WanderAI : public Spawnable {
public:
    enum class BehaviorType { Stationary = 0, Wander = 1, Waypoints = 2 };

    /// Candidate positions tried for one wander target.
    static constexpr int VALIDATION_RETRIES = 3;

    BehaviorType _behaviorType = BehaviorType::Wander;
    /// Largest offset of a wander target from home, on each horizontal axis.
    float _wanderRadius = 5;
    float _minWanderRange = 1;
    float _wanderWaitMin = 3;
    float _wanderWaitMax = 8;
    std::vector<Ref<Object>> _waypoints;
    /// The player's own: it starts at scene start instead of after a spawn.
    bool _isPlayer = false;
    /// The centre of the wandering, taken when the behaviour starts.
    Vec3 _homePosition{};
    /// The agent on the object itself.
    Ref<NavAgent> _agent;

    void OnStart() override;
    void OnCreate() override;
    void SpawnActionComplete() override;

    /// Switches the agent on and starts the behaviour from where the object stands.
    void StartBoid();
    Routine Wander();
    Routine Waypoints();
    /// The candidate itself when the navigation mesh lies within reach of it, or of a retry 2 m away; else the zero
    /// vector with `isValid` false.
    Vec3 ValidateSpawnPos(Vec3 spawnPos, bool& isValid);
    /// A point offset from `startPos` by `minRange` to `maxRange` on each horizontal axis, either way, on the ground.
    Vec3 GetRandomPos(float minRange, float maxRange, Vec3 startPos);

private:
    friend Reflection<WanderAI>;
};

}  // namespace Quorvath
