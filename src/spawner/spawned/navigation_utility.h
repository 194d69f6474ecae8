#pragma once

namespace Quorvath {

class NavAgent;

/// How far the agent still has to go along its path: -1 without a usable path, else the distance that the agent
/// reports, or the length of the path's corners when that is not finite.
float GetPathRemainingDistance(const NavAgent& agent);

}  // namespace Quorvath
