/*
 * Turns the solids and links of a NavSource into one tile in Detour's form. The builder collects
 * the solids that reach the tile, fills them into a heightfield, traces the walkable tops into
 * polygons and packs those with the links. Each stage reads what the one before it left in the
 * members, so their order is fixed. A failed stage gives an empty tile.
 */
#include "platform/navigation/tile_builder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <glm/gtc/type_ptr.hpp>
#include <memory>

#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/physics/geometry.h"

namespace Quorvath {
namespace {

// Heights are rounded to this step, so a step height of 0.4 becomes 8 levels. With Recast's limit
// of 8191 levels, a tile spans about 410 m.
constexpr float CellHeight = 0.05f;
constexpr float TallestTile = RC_SPAN_MAX_HEIGHT * CellHeight;
constexpr unsigned short Passable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int Levels(float height)
{
    return RoundToInt(height / CellHeight);
}

/// Takes one tile through Recast's stages.
class TileBuilder {
public:
    // Members are initialised in the order of their declaration, which border_, cells_ and
    // headroom_ rely on. An agent radius of 0.5 with cells of 0.25 gives a radius of 2 cells, a
    // border of 5 and a grid 10 cells wider than the tile.
    TileBuilder(const NavSource& source, int tileX, int tileZ)
        : source_(source),
          tileX_(tileX),
          tileZ_(tileZ),
          radius_(CeilToInt(source.agentRadius / source.cellSize)),
          border_(radius_ + 3),
          cells_(source.tileCells + 2 * border_),
          climb_(Levels(source.stepHeight)),
          headroom_(std::max(Levels(source.agentHeight), climb_ + 1)),
          flatEnough_(std::cos(Radians(source.maxSlope)))
    {
        // Without this rim of neighbouring ground, eroding and tracing would take the edge of the
        // tile for the edge of the ground.
        const float rim = static_cast<float>(border_) * source.cellSize;
        min_ = Vec3(tileX, 0, tileZ) * source.TileSize() - rim;
        max_ = min_ + source.TileSize() + 2 * rim;
    }

    NavTile Build()
    {
        if (!GatherSolids())
            return {};
        if (!Rasterise() || !TracePolygons()) {
            Log::Error("the navigation mesh around {}, {} could not be built", min_.x, min_.z);
            return {};
        }
        return polygons_->npolys > 0 ? Pack() : NavTile();
    }

private:
    bool GatherSolids()
    {
        min_.y = std::numeric_limits<float>::max();
        float lowestTop = min_.y;
        for (const NavSource::Solid& solid : source_.solids) {
            const Vec3 min = solid.bounds.Min();
            const Vec3 max = solid.bounds.Max();
            if (min.x > max_.x || max.x < min_.x || min.z > max_.z || max.z < min_.z)
                continue;
            solids_.push_back(&solid);
            min_.y = std::min(min_.y, min.y);
            // Keeps a very deep solid from dragging the base so low that its top leaves the range.
            // For one from -1000 up to 0, the base becomes floor(-204.8) - 1 = -206, and the range
            // still reaches about 203.5.
            lowestTop = std::min(lowestTop, max.y);
        }
        // Whole metres, so that all tiles round their heights alike.
        min_.y = std::floor(std::max(min_.y, lowestTop - TallestTile / 2)) - 1;
        max_.y = min_.y + TallestTile;
        return !solids_.empty();
    }

    // Solids are filled in column by column. Their faces alone would leave a walkable floor inside every building.
    bool Rasterise()
    {
        if (!rcCreateHeightfield(&context_, *field_, cells_, cells_, glm::value_ptr(min_), glm::value_ptr(max_),
                                 source_.cellSize, CellHeight))
            return false;
        for (const NavSource::Solid* solid : solids_) {
            if (solid->shape.terrain)
                FillTerrain(*solid);
            else
                FillBox(*solid);
        }
        // Both filters compare a span with those beside or above it, so they wait until the solids
        // are in. The first bars spans beside a drop of more than climb_, the second those with
        // too little headroom.
        rcFilterLedgeSpans(&context_, headroom_, climb_, *field_);
        rcFilterWalkableLowHeightSpans(&context_, headroom_, *field_);
        return true;
    }

    template <class Visit>
    void ForEachColumn(const Bounds& bounds, Visit visit) const
    {
        // Rounds outwards and cuts to the grid. Bounds from 1.1 to 1.6 past min_ with cells of
        // 0.25 give 4.4 and 6.4, so columns 4, 5 and 6 are visited.
        const Vec3 first = (bounds.Min() - min_) / source_.cellSize;
        const Vec3 last = (bounds.Max() - min_) / source_.cellSize;
        const int lastX = std::min(CeilToInt(last.x), cells_);
        const int lastZ = std::min(CeilToInt(last.z), cells_);
        for (int z = std::max(FloorToInt(first.z), 0); z < lastZ; ++z) {
            for (int x = std::max(FloorToInt(first.x), 0); x < lastX; ++x)
                visit(x, z, Flat(min_ + (Vec3(x, 0, z) + 0.5f) * source_.cellSize));
        }
    }

    void FillTerrain(const NavSource::Solid& solid)
    {
        const Vec3 corner = solid.shape.center;
        const TerrainData& terrain = *solid.shape.terrain;
        ForEachColumn(solid.bounds, [&](int x, int z, Vec3 column) {
            const TerrainData::Surface ground = terrain.SurfaceAt(column.x - corner.x, column.z - corner.z);
            AddSpan(x, z, min_.y, corner.y + ground.height, solid.isWalkable && ground.normal.y >= flatEnough_);
        });
    }

    /// A sphere or a capsule counts as its box, and cannot be walked on.
    void FillBox(const NavSource::Solid& solid)
    {
        const Shape& box = solid.shape;
        const glm::mat3 axes = glm::mat3_cast(box.rotation);
        // With the vector on the left, the product applies the inverse rotation and so leads into
        // the box's own axes. An upright box gets (0, 1, 0): a wall 0.1 thick has its half width
        // raised from 0.05 to a whole cell, while its height stays true.
        const Vec3 up = WorldUp * axes;
        // A thin wall must not slip between the middles of two columns.
        const Vec3 half = glm::max(box.half + box.radius, glm::sqrt(glm::max(1.0f - up * up, 0.0f)) * source_.cellSize);

        ForEachColumn(solid.bounds, [&](int x, int z, Vec3 column) {
            const Vec3 origin = (column - box.center) * axes;
            // The column starts at height 0 and `up` has length 1, so `enter` and `leave` are
            // world heights, as AddSpan expects.
            const Geometry::Stretch inside = Geometry::Line(origin, up).Within(-half, half, min_.y, max_.y);
            if (inside.IsEmpty())
                return;
            // The line leaves through the face whose axis has the largest excess, and `up` on that
            // axis is the cosine of the face's tilt. On a box tipped by 30 degrees, the top gives
            // 0.87 and passes a limit of 45 degrees (0.71), while a side gives 0.5 and fails.
            const Vec3 beyond = glm::abs(origin + up * inside.leave) - half;
            const bool isFlat = std::abs(up[Geometry::LargestAxis(beyond)]) >= flatEnough_;
            AddSpan(x, z, inside.enter, inside.leave, solid.isWalkable && box.radius == 0 && isFlat);
        });
    }

    void AddSpan(int x, int z, float bottom, float top, bool isWalkable)
    {
        // A span keeps at least one level. With min_.y at -1, a slab from -0.01 to 0 rounds to
        // level 20 at both ends, and the clamp lowers its bottom to 19.
        const int high = std::clamp(Levels(top - min_.y), 1, RC_SPAN_MAX_HEIGHT);
        const int low = std::clamp(Levels(bottom - min_.y), 0, high - 1);
        rcAddSpan(&context_, *field_, x, z, static_cast<unsigned short>(low), static_cast<unsigned short>(high),
                  isWalkable ? RC_WALKABLE_AREA : RC_NULL_AREA, 0);
    }

    bool TracePolygons()
    {
        constexpr float SmallestIsland = 4;
        constexpr float EdgeErrorInCells = 1.3f;
        constexpr float HeightSampleGap = 2;
        constexpr float HeightError = 0.08f;

        const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
        const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
        const int fewestCells = CeilToInt(SmallestIsland / (source_.cellSize * source_.cellSize));
        // Each stage needs the last, and the chain stops at the first that fails. Eroding before
        // the regions are made keeps the polygons an agent's radius away from walls and drops, so
        // that paths can treat the agent as a point.
        return rcBuildCompactHeightfield(&context_, headroom_, climb_, *field_, *open) &&
               rcErodeWalkableArea(&context_, radius_, *open) &&
               rcBuildLayerRegions(&context_, *open, border_, fewestCells) &&
               rcBuildContours(&context_, *open, EdgeErrorInCells, 0, *contours) &&
               rcBuildPolyMesh(&context_, *contours, DT_VERTS_PER_POLYGON, *polygons_) &&
               rcBuildPolyMeshDetail(&context_, *polygons_, *open, HeightSampleGap, HeightError, *detail_);
    }

    NavTile Pack()
    {
        // Recast leaves the flags at 0, and Detour's default filter refuses a polygon without a
        // flag.
        std::fill_n(polygons_->flags, polygons_->npolys, Passable);
        // Recast sets the height samples one cell above the ground.
        for (int vertex = 0; vertex < detail_->nverts; ++vertex)
            detail_->verts[vertex * 3 + 1] -= CellHeight;

        dtNavMeshCreateParams tile{};
        tile.verts = polygons_->verts;
        tile.vertCount = polygons_->nverts;
        tile.polys = polygons_->polys;
        tile.polyAreas = polygons_->areas;
        tile.polyFlags = polygons_->flags;
        tile.polyCount = polygons_->npolys;
        tile.nvp = polygons_->nvp;
        tile.detailMeshes = detail_->meshes;
        tile.detailVerts = detail_->verts;
        tile.detailVertsCount = detail_->nverts;
        tile.detailTris = detail_->tris;
        tile.detailTriCount = detail_->ntris;
        tile.walkableHeight = source_.agentHeight;
        tile.walkableRadius = source_.agentRadius;
        tile.walkableClimb = source_.stepHeight;
        tile.tileX = tileX_;
        tile.tileY = tileZ_;
        // Recast has taken the border off this box, while min_ and max_ still include it.
        rcVcopy(tile.bmin, polygons_->bmin);
        rcVcopy(tile.bmax, polygons_->bmax);
        tile.cs = source_.cellSize;
        tile.ch = CellHeight;
        tile.buildBvTree = true;
        return PackWithLinks(tile);
    }

    /// Detour picks out the links that start in this tile.
    NavTile PackWithLinks(dtNavMeshCreateParams& tile) const
    {
        constexpr float LinkReach = 1.5f;

        // Detour reads these arrays through bare pointers, so they must live until
        // dtCreateNavMeshData returns.
        std::vector<float> ends;
        std::vector<unsigned char> directions;
        for (const NavSource::Link& link : source_.links) {
            ends.insert(ends.end(), {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
            directions.push_back(link.isTwoWay ? DT_OFFMESH_CON_BIDIR : 0);
        }
        const std::vector<float> reaches(directions.size(), LinkReach);
        const std::vector<unsigned char> areas(directions.size(), RC_WALKABLE_AREA);
        const std::vector<unsigned short> flags(directions.size(), Passable);
        tile.offMeshConVerts = ends.data();
        tile.offMeshConDir = directions.data();
        tile.offMeshConRad = reaches.data();
        tile.offMeshConAreas = areas.data();
        tile.offMeshConFlags = flags.data();
        tile.offMeshConCount = Count(directions);

        NavTile packed;
        // Detour allocates the data, and the caller becomes its owner.
        return dtCreateNavMeshData(&tile, &packed.data, &packed.size) ? packed : NavTile();
    }

    // Must outlive the builder with its list of solids unchanged, as solids_ points into it.
    const NavSource& source_;
    int tileX_;
    int tileZ_;
    // These five are counted in cells.
    int radius_;
    int border_;
    int cells_;
    int climb_;
    int headroom_;
    float flatEnough_;
    Vec3 min_;
    Vec3 max_;
    std::vector<const NavSource::Solid*> solids_;

    rcContext context_{false};
    Owned<rcHeightfield> field_{rcAllocHeightfield(), rcFreeHeightField};
    Owned<rcPolyMesh> polygons_{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> detail_{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

NavTile BuildNavTile(const NavSource& source, int tileX, int tileZ)
{
    return TileBuilder(source, tileX, tileZ).Build();
}

}  // namespace Quorvath
