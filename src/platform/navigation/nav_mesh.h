#pragma once

#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <memory>

#include "platform/navigation/nav_surface.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/tile_builder.h"
#include "platform/scene/engine.h"

namespace Quorvath {

/// A point of the mesh.
struct NavSpot {
    dtPolyRef polygon = 0;
    Vec3 point;
};

/// The polygons that lead from one spot to another, or as near to it as they can.
struct NavRoute {
    static constexpr int Longest = 512;

    std::array<dtPolyRef, Longest> polygons;
    int count = 0;
    Vec3 end;
    PathStatus status = PathStatus::Invalid;
};

/// The service that holds the scene's navigation mesh, and builds its tiles as questions reach them.
class NavMesh : public Service {
public:
    /// How far from the mesh a path may start.
    static constexpr float StartReach = 3;

    static NavMesh& Get() { return Engine::Get<NavMesh>(); }

    void Use(Ref<NavSurface> surface);
    bool IsUsing(const NavSurface& surface) const { return surface_.Get() == &surface; }
    /// Drops the mesh. The next question starts a new one.
    void Discard();
    /// Takes stock of the scene unless it has done so, and says whether there is a mesh.
    bool Prepare();
    /// Changes whenever spots and routes lose their meaning.
    int Version() const { return version_; }

    std::optional<NavSpot> Nearest(Vec3 point, float maxDistance);
    /// The result holds until the next call.
    const NavRoute& FindRoute(const NavSpot& from, Vec3 to);
    /// Replaces `corners` with those of the shortest line through the polygons.
    void Straighten(Vec3 from, Vec3 to, std::span<const dtPolyRef> polygons, std::vector<Vec3>& corners) const;

    dtNavMeshQuery* Query() { return &tiles_->query; }
    const dtQueryFilter* Filter() const { return &filter_; }

private:
    struct Tiles {
        NavSource source;
        Bounds bounds;
        glm::ivec2 first;
        glm::ivec2 count;
        std::vector<bool> isBuilt;
        dtNavMesh mesh;
        dtNavMeshQuery query;
    };

    glm::ivec2 TileAt(Vec3 point) const;
    /// Returns whether any tile was new.
    bool BuildWithin(Vec3 min, Vec3 max);
    std::optional<NavSpot> NearestInBox(Vec3 point, float reach);

    Ref<NavSurface> surface_;
    std::unique_ptr<Tiles> tiles_;
    int version_ = 0;
    dtQueryFilter filter_;
    NavRoute route_;
};

}  // namespace Quorvath
