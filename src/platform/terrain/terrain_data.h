#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/asset.h"

namespace Quorvath {

/// A stroke of paint on a terrain, in metres from its corner: a rectangle, a disc, or with both a rounded rectangle.
struct TerrainPatch {
    Vec2 center;
    Vec2 size;
    float radius = 0;
    /// The width of the rim around it over which it fades out.
    float fade = 0;
    float strength = 1;
};

/// One kind of ground. The first layer covers everything, and each later one is painted over those before it.
struct TerrainLayer {
    std::string name;
    Color color = Colors::White;
    std::vector<TerrainPatch> patches;
};

/// The heights and the kinds of ground of a terrain. Its coordinates are metres from the corner of least x and z.
class TerrainData : public Asset {
public:
    using Triangle = std::array<Vec3, 3>;

    struct Surface {
        float height;
        Vec3 normal;
    };

    /// Along x and z.
    Vec2 size{100, 100};
    /// Rows of increasing z, each of increasing x, spread evenly from edge to edge. The default is flat ground.
    std::vector<std::vector<float>> heights{{0, 0}, {0, 0}};
    std::vector<TerrainLayer> layers;
    /// The number of cells along each side of the map of layer weights.
    int weightResolution = 512;

    /// Call it also after changing the fields from code.
    void AfterLoad();

    /// From the lowest height to the highest.
    Bounds LocalBounds() const { return Bounds::Between({0, lowest_, 0}, {size.x, highest_, size.y}); }
    /// Beyond the edge, the surface at the edge.
    Surface SurfaceAt(float x, float z) const;
    float HeightAt(float x, float z) const { return SurfaceAt(x, z).height; }

    /// The squares of the height grid along x and z.
    int Columns() const { return static_cast<int>(heights.front().size()) - 1; }
    int Rows() const { return static_cast<int>(heights.size()) - 1; }
    Vec2 SquareSize() const { return size / Vec2(Columns(), Rows()); }
    Vec3 Vertex(int column, int row) const;
    /// The surface over one square, which is split from its least corner to its greatest.
    std::array<Triangle, 2> Triangles(int column, int row) const;

    /// Replaces `weights` with one for each layer, adding up to 1. A cell beyond the map counts as the nearest.
    void CellWeights(int cellX, int cellZ, std::vector<float>& weights) const;
    /// The layers' colours, mixed by their weights.
    Color ColorAt(float x, float z) const;

private:
    float lowest_ = 0;
    float highest_ = 0;
};

}  // namespace Quorvath
