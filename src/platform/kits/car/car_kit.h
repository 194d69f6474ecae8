#pragma once

#include <string_view>

#include "platform/scene/layers.h"

/// What the car kit expects of a scene.
namespace Quorvath::CarKit {

inline constexpr std::string_view SceneManagerTag = "CarSceneManager";
/// Of the cars that the player can drive, which lie on `Layers::Vehicle`.
inline constexpr std::string_view VehicleTag = "Vehicle";
inline constexpr std::string_view TrafficTag = "IaCar";

/// Cars run these over rather than crash into them.
inline constexpr LayerMask People = LayerMask::Of(Layers::Player, Layers::Enemy, Layers::CompanionAI, Layers::BodyPart);
/// What can stand in a car's way.
inline constexpr LayerMask Solids = ~(People | LayerMask::Of(Layers::Triggers, Layers::Water, Layers::HeadTrack));

/// Every speed that the kit shows or is given is in kilometres an hour.
inline constexpr float KmhPerMetreASecond = 3.6f;

}  // namespace Quorvath::CarKit
