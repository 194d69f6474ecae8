#pragma once

#include <cstdint>

namespace Quorvath {

/// The calls that a component gets only when it overrides them. Those up to `DrawMarkers` are passes over the scene.
enum class Hook : std::uint8_t {
    PhysicsStep,
    Frame,
    LateFrame,
    DrawMarkers,
    Start,
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    InverseKinematics,
    BecameVisible,
    BecameInvisible,
    Moved,
    Regrouped,
};

constexpr std::uint32_t BitOf(Hook hook)
{
    return 1U << static_cast<unsigned>(hook);
}

}  // namespace Quorvath
