/*
 * Builds a navigation mesh tile by tile, as searches reach new ground, and answers nearest-point
 * and route queries through Detour. The first search after Use or Discard surveys the scene's
 * colliders and links; that survey and the mesh then stay until the next Discard, so later changes
 * to the scene go unseen. Nearest and FindRoute build the tiles they cover before they query,
 * because Detour knows only tiles that were added. Straighten builds nothing and needs a mesh that
 * is already prepared.
 */
#include "platform/navigation/nav_mesh.h"

#include <glm/gtc/type_ptr.hpp>

#include "platform/navigation/nav_agent.h"
#include "platform/physics/character_body.h"
#include "platform/physics/rigid_body.h"

namespace Quorvath {
namespace {

constexpr float TileSize = 32;
/// The mesh ends this far from the origin.
constexpr float WorldExtent = 8000;

// Whatever hangs under a rigid body, a character or an agent can move, so it must not be built
// into the mesh.
bool IsScenery(const Collider& collider)
{
    const Object& object = collider.Owner();
    return collider.IsRunning() && !collider.isTrigger && !collider.IsFlat() && !object.GetInParents<RigidBody>() &&
           !object.GetInParents<CharacterBody>() && !object.GetInParents<NavAgent>();
}

float Limited(float value, float least, float most)
{
    // NaN fails the comparison, and so becomes the least value.
    return value > least ? std::min(value, most) : least;
}

NavSource Survey(const NavSurface& surface)
{
    // Limited before the tile's cell count is derived from it: 32 / 0.05 gives 640 cells along a
    // side, and 32 / 2 gives 16.
    const float cellSize = Limited(surface.cellSize, 0.05f, 2);
    NavSource source{.agentRadius = Limited(surface.agentRadius, 0, 5),
                     .agentHeight = Limited(surface.agentHeight, 0.2f, 10),
                     .stepHeight = Limited(surface.stepHeight, 0, 5),
                     .maxSlope = surface.maxSlope,
                     .cellSize = cellSize,
                     .tileCells = RoundToInt(TileSize / cellSize)};

    for (const Ref<Collider>& collider : FindAll<Collider>()) {
        const int layer = collider->Owner().Layer();
        const Bounds bounds = collider->WorldBounds();
        // Sizes must be finite and not zero, since Prepare joins these bounds and takes a zero
        // size for none yet. Solids on unwalkable layers are still added, but marked.
        if (surface.layers.Has(layer) && IsScenery(*collider) && IsFinite(bounds.Max()) && bounds.size != Vec3())
            source.solids.push_back({collider->WorldShape(), bounds, !surface.unwalkableLayers.Has(layer)});
    }
    for (const Ref<OffMeshLink>& link : FindAll<OffMeshLink>()) {
        // An end left empty lies at the link's own object.
        const auto placeOf = [&](Ref<Object> end) { return (end ? *end : link->Owner()).Position(); };
        if (link->IsRunning())
            source.links.push_back({placeOf(link->start), placeOf(link->end), link->isTwoWay});
    }
    return source;
}

// Detour may hand over the polygons in several batches, so the best spot is kept from one call to
// the next.
class NearestSearch : public dtPolyQuery {
public:
    NearestSearch(const dtNavMeshQuery& query, Vec3 point) : query_(query), point_(point) {}

    void process(const dtMeshTile* /*tile*/, dtPoly** /*polygons*/, dtPolyRef* references, int count) override
    {
        for (const dtPolyRef polygon : std::span(references, static_cast<std::size_t>(count))) {
            Vec3 nearest;
            query_.closestPointOnPoly(polygon, glm::value_ptr(point_), glm::value_ptr(nearest), nullptr);
            if (!best || SquaredLength(nearest - point_) < SquaredLength(best->point - point_))
                best = {polygon, nearest};
        }
    }

    std::optional<NavSpot> best;

private:
    const dtNavMeshQuery& query_;
    Vec3 point_;
};

}  // namespace

void NavMesh::Use(Ref<NavSurface> surface)
{
    surface_ = surface;
    Discard();
}

void NavMesh::Discard()
{
    tiles_.reset();
    // Polygon references into the old mesh mean nothing in the next one; the number sets the two
    // apart.
    ++version_;
}

bool NavMesh::Prepare()
{
    // Detour has 22 bits for the two together.
    constexpr int MostTiles = 2048;
    // 2048 is 2 to the 11th, so tiles and polygons take 11 bits each and use up the 22.
    constexpr int MostPolygonsInATile = 2048;
    constexpr int MostSearchNodes = 4096;

    // Does its work once after each discard, and fails while there is no surface. No tile is built
    // here yet.
    if (tiles_ || !surface_)
        return tiles_ != nullptr;
    tiles_ = std::make_unique<Tiles>();
    Tiles& tiles = *tiles_;
    tiles.source = Survey(*surface_);

    Bounds all;
    for (const NavSource::Solid& solid : tiles.source.solids)
        all = all.size == Vec3() ? solid.bounds : all.Joined(solid.bounds);
    tiles.bounds = Bounds::Between(glm::clamp(all.Min() - 1.0f, -WorldExtent, WorldExtent),
                                   glm::clamp(all.Max() + 1.0f, -WorldExtent, WorldExtent));
    tiles.first = TileAt(tiles.bounds.Min());
    // Both end tiles count. With tiles of 32 m, bounds from -40 to 70 span tiles -2 to 2, which
    // makes 5.
    tiles.count = TileAt(tiles.bounds.Max()) - tiles.first + 1;
    tiles.isBuilt.resize(static_cast<std::size_t>(tiles.count.x) * static_cast<std::size_t>(tiles.count.y));

    const dtNavMeshParams layout{
        {0, 0, 0}, tiles.source.TileSize(), tiles.source.TileSize(), MostTiles, MostPolygonsInATile};
    tiles.mesh.init(&layout);
    tiles.query.init(&tiles.mesh, MostSearchNodes);
    return true;
}

glm::ivec2 NavMesh::TileAt(Vec3 point) const
{
    // Clamping to the bounds keeps every tile index inside isBuilt, however far away the point is.
    const Vec3 within = glm::clamp(point, tiles_->bounds.Min(), tiles_->bounds.Max()) / tiles_->source.TileSize();
    return {FloorToInt(within.x), FloorToInt(within.z)};
}

// Tells whether any tile was new, from which FindRoute knows if another search could turn out
// differently.
bool NavMesh::BuildWithin(Vec3 min, Vec3 max)
{
    Tiles& tiles = *tiles_;
    const glm::ivec2 first = TileAt(min);
    const glm::ivec2 last = TileAt(max);
    bool isAnyNew = false;
    for (int z = first.y; z <= last.y; ++z) {
        for (int x = first.x; x <= last.x; ++x) {
            auto isBuilt = At(tiles.isBuilt, (z - tiles.first.y) * tiles.count.x + x - tiles.first.x);
            if (isBuilt)
                continue;
            // Marked before it is built, so that a tile that comes out empty or does not fit is
            // not tried again.
            isBuilt = isAnyNew = true;
            const NavTile tile = BuildNavTile(tiles.source, x, z);
            // With DT_TILE_FREE_DATA the mesh owns the data once the tile is added; if adding
            // fails, it must be freed here.
            if (tile.data && dtStatusFailed(tiles.mesh.addTile(tile.data, tile.size, DT_TILE_FREE_DATA, 0, nullptr))) {
                dtFree(tile.data);
                Log::ErrorOnce("the navigation mesh is full");
            }
        }
    }
    return isAnyNew;
}

std::optional<NavSpot> NavMesh::NearestInBox(Vec3 point, float reach)
{
    const Vec3 min = glm::max(point - reach, tiles_->bounds.Min());
    const Vec3 max = glm::min(point + reach, tiles_->bounds.Max());
    // The point lies farther outside the bounds than it reaches, so there is nothing to build or
    // search.
    if (min.x > max.x || min.y > max.y || min.z > max.z)
        return std::nullopt;
    BuildWithin(min, max);

    const Bounds box = Bounds::Between(min, max);
    const Vec3 extents = box.Extents();
    NearestSearch search(tiles_->query, point);
    tiles_->query.queryPolygons(glm::value_ptr(box.center), glm::value_ptr(extents), &filter_, &search);
    return search.best;
}

std::optional<NavSpot> NavMesh::Nearest(Vec3 point, float maxDistance)
{
    constexpr float FirstReach = 0.25f;
    constexpr float Growth = 8;

    // Written so that a NaN distance is refused too.
    if (!IsFinite(point) || !(maxDistance >= 0) || !Prepare())
        return std::nullopt;
    // The search widens only as far as it must, since it builds the tiles that it covers.
    const float limit = std::min(maxDistance, 4 * WorldExtent);
    // While nothing is found, the reach goes 0.25, 2, 16 and so on up to the limit, which is
    // finite even for an infinite maxDistance.
    for (float reach = std::min(FirstReach, limit);;) {
        std::optional<NavSpot> spot = NearestInBox(point, reach);
        const float distance = spot ? Distance(spot->point, point) : std::numeric_limits<float>::infinity();
        // A spot beyond the reach may come from a corner of the box, while a nearer one lies just
        // outside a side. Found at 0.4 with a reach of 0.25, it makes 0.4 the next reach, which
        // settles it.
        if (distance <= reach)
            return spot;
        if (reach >= limit)
            return std::nullopt;
        reach = std::min({distance, reach * Growth, limit});
    }
}

const NavRoute& NavMesh::FindRoute(const NavSpot& from, Vec3 to)
{
    constexpr float GoalReach = 8;
    // The wider margin is built only when there is no way within the narrower.
    constexpr float DetourMargins[] = {8, 48};

    // The one route_ is refilled by each call, so the returned reference shows this route only
    // until the next.
    route_.status = PathStatus::Invalid;
    route_.count = 0;
    // This also prepares the mesh, which BuildWithin takes for granted.
    const std::optional<NavSpot> goal = Nearest(to, GoalReach);
    if (!goal)
        return route_;

    for (const float margin : DetourMargins) {
        // The first round always searches, as the count is still 0. The second is skipped if the
        // wider margin added no tile, since the result would be the same.
        if (!BuildWithin(glm::min(from.point, to) - margin, glm::max(from.point, to) + margin) && route_.count > 0)
            break;
        Query()->findPath(from.polygon, goal->polygon, glm::value_ptr(from.point), glm::value_ptr(goal->point),
                          &filter_, route_.polygons.data(), &route_.count, NavRoute::Longest);
        if (route_.count == 0)
            break;
        const dtPolyRef last = At(route_.polygons, route_.count - 1);
        // If the goal's polygon was not reached, the route ends at the point of its last polygon
        // that is closest to the goal. A route cut off at NavRoute::Longest counts as partial too.
        Query()->closestPointOnPoly(last, glm::value_ptr(goal->point), glm::value_ptr(route_.end), nullptr);
        route_.status = last == goal->polygon ? PathStatus::Complete : PathStatus::Partial;
        if (route_.status == PathStatus::Complete)
            break;
    }
    return route_;
}

// Turns the corridor of polygons into the corners of the shortest line through it, replacing what
// was in the list. A path with more than 256 corners is cut there.
void NavMesh::Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const
{
    constexpr int MostCorners = 256;

    std::array<float, 3 * std::size_t{MostCorners}> found;
    int count = 0;
    tiles_->query.findStraightPath(glm::value_ptr(from), glm::value_ptr(to), polygons.data(), Count(polygons),
                                   found.data(), nullptr, nullptr, &count, MostCorners);
    corners.clear();
    // The coordinates lie in one flat array, three to a corner: corner 2 starts at index 6.
    for (int corner = 0; corner < count; ++corner)
        corners.push_back(glm::make_vec3(&At(found, corner * std::int64_t{3})));
}

}  // namespace Quorvath
