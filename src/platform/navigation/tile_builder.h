#pragma once

#include <vector>

#include "platform/physics/shape.h"

namespace Quorvath {

/// All that a navigation mesh is built from, as it stood at one moment.
struct NavSource {
    struct Solid {
        Shape shape;
        Bounds bounds;
        bool isWalkable;
    };

    struct Link {
        Vec3 start;
        Vec3 end;
        bool isTwoWay;
    };

    float TileSize() const { return cellSize * static_cast<float>(tileCells); }

    float agentRadius;
    float agentHeight;
    float stepHeight;
    float maxSlope;
    float cellSize;
    int tileCells;
    std::vector<Solid> solids;
    std::vector<Link> links;
};

/// A tile in Detour's form, for a mesh to take over. It is empty where there is nothing to walk on.
struct NavTile {
    unsigned char* data = nullptr;
    int size = 0;
};

/// Tiles are counted from the world's origin.
NavTile BuildNavTile(const NavSource& source, int tileX, int tileZ);

}  // namespace Quorvath
