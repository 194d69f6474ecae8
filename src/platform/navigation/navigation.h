#pragma once

#include <optional>
#include <vector>

#include "platform/core/math.h"

namespace Quorvath {

/// A partial path leads as near to its goal as one can get.
enum class PathStatus { Complete, Partial, Invalid };

/// A way over the navigation mesh. Finding a path into the same one again reuses its memory.
struct NavPath {
    PathStatus status = PathStatus::Invalid;
    /// From the start to the end.
    std::vector<Vec3> corners;

    float Length() const;
};

/// Questions about the mesh of the scene's `NavSurface`. Without one, they find nothing.
namespace Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);

/// False, with an invalid path, when either end is far from the mesh.
bool FindPath(Vec3 from, Vec3 to, NavPath& path);

}  // namespace Navigation

}  // namespace Quorvath
