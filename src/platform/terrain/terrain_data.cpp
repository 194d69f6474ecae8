/*
 * Answers questions about a terrain's surface and ground layers in coordinates local to its
 * corner. AfterLoad checks the fields and finds the height range that LocalBounds uses; the other
 * methods divide by the size and index the height grid on the strength of those checks. Heights
 * come from a grid of squares cut into two triangles, layer weights from painted patches.
 */
#include "platform/terrain/terrain_data.h"

#include "platform/core/error.h"
#include "platform/core/lists.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// How much of the ground at a point a layer covers.
float Coverage(const TerrainLayer& layer, Vec2 point)
{
    float coverage = 0;
    for (const TerrainPatch& patch : layer.patches) {
        // The distance from the patch's edge, 0 or less inside. With size 4 by 4, radius 1 and
        // fade 4, a point 5 from the centre along x gives 5 - 2 - 1 = 2, which is half strength.
        const float outside =
            glm::length(glm::max(glm::abs(point - patch.center) - patch.size / 2.0f, 0.0f)) - patch.radius;
        if (outside <= 0 || outside < patch.fade)
            coverage = std::max(coverage, patch.strength * (1 - InverseLerp(0, patch.fade, std::max(outside, 0.0f))));
    }
    return Clamp01(coverage);
}

}  // namespace

REFLECT(TerrainPatch, FIELDS(center, size, radius, fade, strength));
REFLECT(TerrainLayer, FIELDS(name, color, patches));
REFLECT(TerrainData, FIELDS(size, heights, layers, weightResolution));

void TerrainData::AfterLoad()
{
    if (heights.empty())
        heights = {{0, 0}, {0, 0}};
    if (!(size.x > 0 && size.y > 0 && std::isfinite(size.x + size.y)) || weightResolution < 1)
        throw GameError("a terrain needs a size and a weight resolution above 0");

    // The first row may still be empty here, since the row checks come only in the loop.
    lowest_ = highest_ = heights.front().empty() ? 0 : heights.front().front();
    for (const std::vector<float>& row : heights) {
        if (Rows() < 1 || Columns() < 1 || row.size() != heights.front().size())
            throw GameError("a terrain's heights need two or more rows of the same length, two or more");
        for (const float height : row) {
            if (!std::isfinite(height))
                throw GameError("a terrain's heights must be finite");
            lowest_ = std::min(lowest_, height);
            highest_ = std::max(highest_, height);
        }
    }
}

TerrainData::Surface TerrainData::SurfaceAt(float x, float z) const
{
    const Vec2 squares = Vec2(Clamp01(x / size.x), Clamp01(z / size.y)) * Vec2(Columns(), Rows());
    // At the far edge the position equals Columns(), so the last square is taken and `within`
    // becomes 1.
    const int column = std::min(static_cast<int>(squares.x), Columns() - 1);
    const int row = std::min(static_cast<int>(squares.y), Rows() - 1);
    const Vec2 within = squares - Vec2(column, row);

    const float least = At(At(heights, row), column);
    const float greatest = At(At(heights, row + 1), column + 1);
    // Picks the triangle on this side of the diagonal, the same split as in Triangles. With
    // corners 0, 2 along x and 6 opposite, the point (0.75, 0.5) has a rise of (2, 4) and a height
    // of 1.5 + 2 = 3.5.
    const bool isNearerX = within.x > within.y;
    const float between = isNearerX ? At(At(heights, row), column + 1) : At(At(heights, row + 1), column);
    const Vec2 rise = isNearerX ? Vec2(between - least, greatest - between) : Vec2(greatest - between, between - least);
    const Vec2 slope = rise / SquareSize();
    return {least + glm::dot(rise, within), glm::normalize(Vec3(-slope.x, 1, -slope.y))};
}

Vec3 TerrainData::Vertex(int column, int row) const
{
    const Vec2 place = SquareSize() * Vec2(column, row);
    return {place.x, At(At(heights, row), column), place.y};
}

std::array<TerrainData::Triangle, 2> TerrainData::Triangles(int column, int row) const
{
    const Vec3 least = Vertex(column, row);
    const Vec3 greatest = Vertex(column + 1, row + 1);
    return {{{least, Vertex(column, row + 1), greatest}, {least, greatest, Vertex(column + 1, row)}}};
}

void TerrainData::CellWeights(int cellX, int cellZ, std::vector<float>& weights) const
{
    const Vec2 cell(std::clamp(cellX, 0, weightResolution - 1), std::clamp(cellZ, 0, weightResolution - 1));
    const Vec2 middle = (cell + 0.5f) * size / static_cast<float>(weightResolution);

    weights.resize(layers.size());
    float uncovered = 1;
    // Runs from the top layer down, each taking its share of what is still uncovered. Three layers
    // with a coverage of 0.5 in the upper two get 0.25, 0.25 and 0.5; the first takes all that
    // remains, so the sum is 1.
    for (std::size_t index = layers.size(); index-- > 0;) {
        weights[index] = uncovered * (index == 0 ? 1 : Coverage(layers[index], middle));
        uncovered -= weights[index];
    }
}

Color TerrainData::ColorAt(float x, float z) const
{
    Color color = layers.empty() ? Colors::White : layers.front().color;
    // Painting upwards gives the same mix as the weights, but at the exact point instead of a
    // cell's middle.
    for (const TerrainLayer& layer : layers)
        color = Lerp(color, layer.color, Coverage(layer, {x, z}));
    return color;
}

}  // namespace Quorvath
