#pragma once

#include <map>

#include "app/desktop/draw/shaders.h"
#include "platform/terrain/terrain.h"

namespace Quorvath::Desktop {

/// Draws the terrains, each coloured by a picture of its layers.
class Ground {
public:
    void Draw(Shaders& shaders, SurfaceStyle style);

private:
    struct Stored {
        Gl::VertexArray layout;
        Gl::Buffer vertices;
        Gl::Texture colors;
        std::size_t vertexCount = 0;
        Ref<TerrainData> data;
        Vec3 origin;
    };

    static void StoreShape(Stored& stored);
    static void StoreColors(const Stored& stored);

    std::map<Ref<Terrain>, Stored> terrains_;
};

}  // namespace Quorvath::Desktop
