#pragma once

#include "platform/core/math.h"

/// The look that the controls share.
namespace Quorvath::Theme {

inline constexpr Color Backdrop{0.02f, 0.03f, 0.05f, 0.9f};
inline constexpr Color Panel{0.09f, 0.1f, 0.14f};
inline constexpr Color Plate{0.16f, 0.18f, 0.23f, 0.94f};
inline constexpr Color HoveredPlate{0.24f, 0.27f, 0.34f};
inline constexpr Color Groove{0.05f, 0.06f, 0.08f, 0.85f};
inline constexpr Color Accent{0.98f, 0.71f, 0.2f};
inline constexpr Color Ink{0.94f, 0.95f, 0.97f};
inline constexpr Color FaintInk{0.6f, 0.64f, 0.71f};
inline constexpr float DisabledAlpha = 0.38f;

inline constexpr float Radius = 8;
inline constexpr float Border = 2;
inline constexpr float Padding = 14;
/// A control's height over the size of its label.
inline constexpr float RowHeight = 2;

}  // namespace Quorvath::Theme
