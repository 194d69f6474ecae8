#pragma once

namespace Quorvath {

/// What the pool manager tells each component of an instance: it has just been placed and switched on, or it is about
/// to go back to its pool.
class ISpawnEvents {
public:
    virtual ~ISpawnEvents() = default;

    virtual void OnSpawned() = 0;
    virtual void OnDespawned() = 0;
};

}  // namespace Quorvath
