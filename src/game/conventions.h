#pragma once

#include <string_view>

namespace Quorvath {

/// The names by which the game's rules find things in the city.
inline constexpr std::string_view PlayerObjectName = "vShooterController_Marrowen";
inline constexpr std::string_view SpawnerObjectName = "Eldrith Spawner";
inline constexpr std::string_view CashBubblePoolName = "CashBubblePool";
inline constexpr std::string_view ExplosionPoolName = "ExplosionParticlesPool";

/// Frames a second.
inline constexpr int GameFrameRate = 30;

}  // namespace Quorvath
