#pragma once

namespace Quorvath {

/// The order in which the spawner's scene-wide services are created and started. The global services come first,
/// since others read them at creation; the pool manager starts after the world spawner, so that the pools which the
/// world spawner registers at its start are filled with the rest.
namespace SpawnerPriority {

inline constexpr int GlobalServices = -60;
inline constexpr int WorldSpawner = -50;
inline constexpr int PoolManager = -45;

}  // namespace SpawnerPriority
}  // namespace Quorvath
