/*
 * Measures how far an agent still has to go, with fallbacks for when the agent has no figure.
 */
#include "spawner/spawned/navigation_utility.h"

#include <cmath>

#include "platform/navigation/nav_agent.h"

namespace Quorvath {

float GetPathRemainingDistance(const NavAgent& agent)
{
    constexpr float NoPath = -1;
    const NavPath path = agent.Path();
    if (path.status == PathStatus::Invalid || path.corners.empty())
        return NoPath;
    // Without the finiteness test, an infinite distance would reach the caller.
    if (agent.HasPath() && std::isfinite(agent.RemainingDistance()))
        return agent.RemainingDistance();
    return path.Length();
}

}  // namespace Quorvath
