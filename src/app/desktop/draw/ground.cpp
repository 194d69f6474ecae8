/*
 * Draws each active terrain as plain triangles in world space, coloured by a texture computed from
 * its data. Both are kept for each terrain between frames: the shape is rebuilt when the terrain
 * gets other data or moves, the colours only for other data.
 */
#include "app/desktop/draw/ground.h"

namespace Quorvath::Desktop {

void Ground::Draw(Shaders& shaders, SurfaceStyle style)
{
    // Entries whose terrain is gone are dropped, which also deletes their OpenGL objects.
    std::erase_if(terrains_, [](const auto& entry) { return !entry.first; });
    style.geometry = Geometry::Terrain;
    for (const Ref<Terrain>& terrain : Terrain::Active()) {
        Stored& stored = terrains_[terrain];
        // The exchange notes the present data and returns what was drawn last, so each change is
        // seen once.
        const bool isNew = std::exchange(stored.data, terrain->data) != terrain->data;
        const bool hasMoved = std::exchange(stored.origin, terrain->Owner().Position()) != terrain->Owner().Position();
        // Bound before the two Store methods, which write into whatever layout and texture are
        // bound.
        glBindVertexArray(stored.layout);
        Gl::Bind(Gl::Unit::Picture, stored.colors);
        // The origin is added to each vertex, so a move needs a new shape.
        if (isNew || hasMoved)
            StoreShape(stored);
        if (isNew)
            StoreColors(stored);
        shaders.UseSurface(style);
        Gl::DrawArrays(GL_TRIANGLES, 0, stored.vertexCount);
    }
}

void Ground::StoreShape(Stored& stored)
{
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec2 mapPlace;
    };

    const TerrainData& data = *stored.data;
    std::vector<Vertex> vertices;
    // Squares are counted row by row: with 4 columns, square 6 is column 2 of row 1. Triangles
    // share no vertices, so each keeps its own flat normal.
    for (int square = 0; square < data.Columns() * data.Rows(); ++square) {
        for (TerrainData::Triangle corners : data.Triangles(square % data.Columns(), square / data.Columns())) {
            const Vec3 normal = Normalized(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
            // Every triangle should face up. One with the normal (0, -1, 0) gets two corners
            // swapped, which turns its winding, and the sign below makes the normal (0, 1, 0).
            if (normal.y < 0)
                std::swap(corners[1], corners[2]);
            for (const Vec3& corner : corners)
                vertices.push_back(
                    {stored.origin + corner, normal * glm::sign(normal.y), Vec2(corner.x, corner.z) / data.size});
        }
    }
    stored.vertexCount = vertices.size();
    Gl::Fill(GL_ARRAY_BUFFER, stored.vertices, vertices, GL_STATIC_DRAW);
    Gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    Gl::SetAttribute(1, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, normal));
    Gl::SetAttribute(2, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, mapPlace));
}

void Ground::StoreColors(const Stored& stored)
{
    constexpr int LargestSide = 1024;
    const TerrainData& data = *stored.data;
    const int side = std::min(data.weightResolution, LargestSide);
    std::vector<glm::u8vec4> texels;
    for (int texel = 0; texel < side * side; ++texel) {
        // Colours are taken at the middle of each texel: with a side of 4, texel 5 is column 1 of
        // row 1, and is read at 1.5 / 4 = 0.375 of the size both ways.
        const Vec2 point = (Vec2(texel % side, texel / side) + 0.5f) / static_cast<float>(side) * data.size;
        texels.push_back(Packed(data.ColorAt(point.x, point.y)));
    }
    Gl::SetFilter(GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, side, side, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
}

}  // namespace Quorvath::Desktop
