/*
 * Answers point and path questions through the NavMesh service: a path first snaps its start to
 * the mesh, then finds the polygons, then straightens them into corners.
 */
#include "platform/navigation/navigation.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(PathStatus, Complete, Partial, Invalid);
REFLECT(NavPath, FIELDS(status, corners));

float NavPath::Length() const
{
    float length = 0;
    // Starts at the second corner, so no corners or a single one give a length of 0.
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        length += Distance(corners[corner - 1], corners[corner]);
    return length;
}

std::optional<Vec3> Navigation::NearestPoint(Vec3 point, float maxDistance)
{
    const std::optional<NavSpot> spot = NavMesh::Get().Nearest(point, maxDistance);
    return spot ? std::optional(spot->point) : std::nullopt;
}

bool Navigation::FindPath(Vec3 from, Vec3 to, NavPath& path)
{
    path.status = PathStatus::Invalid;
    path.corners.clear();

    NavMesh& mesh = NavMesh::Get();
    if (const std::optional<NavSpot> start = mesh.Nearest(from, NavMesh::StartReach)) {
        const NavRoute& route = mesh.FindRoute(*start, to);
        path.status = route.status;
        // The line runs to the route's own end, as a partial route stops short of `to`.
        mesh.Straighten(start->point, route.end, {route.polygons.data(), static_cast<std::size_t>(route.count)},
                        path.corners);
    }
    return path.status != PathStatus::Invalid;
}

}  // namespace Quorvath
