#pragma once

#include <compare>
#include <map>

#include "app/desktop/draw/gl.h"
#include "platform/render/mesh.h"

namespace Quorvath::Desktop {

/// Where the triangles of a surface come from.
enum class Geometry { Scenery, Terrain, Instances };

/// What a surface's shader must be able to do. It pays for nothing else.
struct SurfaceStyle {
    Geometry geometry = Geometry::Scenery;
    bool isDepthOnly = false;
    bool dissolves = false;
    int lamps = 0;
    int cascades = 0;

    auto operator<=>(const SurfaceStyle&) const = default;  // NOLINT(modernize-use-nullptr)
};

/// The shaders of the world. Each kind of surface is compiled when it is first used.
class Shaders {
public:
    Shaders();

    void UseSurface(SurfaceStyle style);

    Gl::Program sky;
    Gl::Program billboard;

private:
    std::map<SurfaceStyle, Gl::Program> surfaces_;
};

/// Feeds the surface shaders from the `MeshVertex` items in the bound array buffer.
void DescribeMeshVertices();

}  // namespace Quorvath::Desktop
