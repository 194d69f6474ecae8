/*
 * Answers questions about placement: random points, the terrain that holds a point and its layer
 * weights, slope and ground height by physics casts, and the nearest point of the navigation mesh.
 * Other methods search an object's hierarchy by name and measure its renderers. The methods keep
 * nothing between calls except the height range of the terrains, which is stored once computed.
 * Both casts receive the layers to ignore and invert them into the layers to hit.
 */
#include "spawner/utility/utility.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "platform/render/debug_draw.h"
#include "platform/render/renderer.h"
#include "platform/terrain/terrain.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/world/eldrith_spawner.h"

namespace Quorvath {
namespace {

constexpr float FullTurn = 360;
constexpr float FlatTerrainHalfHeight = 2;
constexpr float NavMeshSampleRadius = 2;
constexpr float SlopeProbeLift = 1;
constexpr Vec2 TerrainMinMaxUnset{0, 0};
// The lowest starts at the greatest float and the highest at the most negative, so the first box
// replaces both. Boxes from 0 to 50 and from -10 to 30 give -10 and 50.
constexpr Vec2 TerrainMinMaxEmpty{std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};

Static<Vec2> _terrainMinMax{TerrainMinMaxUnset};

Vec3 Turned(Vec3 axis, Vec3 direction, float degrees)
{
    // The axis must have unit length, because glm::angleAxis does not normalise it.
    return glm::angleAxis(Radians(degrees), axis) * direction;
}

/// The object and its active descendants, in hierarchy order.
void CollectActive(Object& object, std::vector<Object*>& found)
{
    // The object itself is added without a test of its own state, while an inactive child leaves
    // out its whole branch.
    found.push_back(&object);
    for (Object* child : object.Children()) {
        if (child->IsActive())
            CollectActive(*child, found);
    }
}

std::string UpperCased(std::string_view text)
{
    std::string upper(text);
    // std::toupper is undefined for negative values other than EOF, and a plain char can be
    // negative for bytes above 127, hence the cast to unsigned char.
    for (char& letter : upper)
        letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return upper;
}

}  // namespace

Vec3 Utility::GetRandomPos(float minRange, float maxRange, Vec3 origin, SpawnMode spawnMode, SpawnAxes spawnAxes)
{
    const float angle = Random().Range(0.0f, FullTurn);
    // Drawn evenly along the radius, so points lie denser near the inner edge of the ring. With 10
    // and 30, a draw of 5 gives a distance of 15.
    const float distance = minRange + Random().Range(0.0f, maxRange - minRange);
    if (spawnMode == SpawnMode::SpawnIn3D)
        return origin + Turned(WorldUp, WorldForward, angle) * distance;
    switch (spawnAxes) {
    case SpawnAxes::XY:
    case SpawnAxes::YZ:
    case SpawnAxes::XZ:
        // Every 2D plane draws its ring in XY: that is the plane of the 2D scenes the spawner was built for.
        return origin + Turned(WorldForward, WorldUp, angle) * distance;
    }
    return {};
}

Vec2 Utility::GetRandomPosInBounds(const Bounds& bounds, SpawnMode spawnMode, SpawnAxes spawnAxes)
{
    const Vec3 min = bounds.Min();
    const Vec3 max = bounds.Max();
    // The pair does not say which axes it holds: here its y is the world's z, and for YZ its x is
    // the world's y. The caller must read it by the same mode and axes. In 3D the axes argument
    // has no effect.
    if (spawnMode == SpawnMode::SpawnIn3D || spawnAxes == SpawnAxes::XZ)
        return {Random().Range(min.x, max.x), Random().Range(min.z, max.z)};
    if (spawnAxes == SpawnAxes::YZ)
        return {Random().Range(min.y, max.y), Random().Range(min.z, max.z)};
    if (spawnAxes == SpawnAxes::XY)
        return {Random().Range(min.x, max.x), Random().Range(min.y, max.y)};
    return {};
}

Ref<Terrain> Utility::TerrainContaining(Vec3 spawnPos, bool useGeneratedTerrain)
{
    if (useGeneratedTerrain)
        return {};
    for (const Ref<Terrain>& terrain : Terrain::Active()) {
        const Bounds box = terrain->WorldBounds();
        // A nearly flat terrain has too thin a box to hold a point above it, so the point is taken at height 0.
        if (box.Extents().y < FlatTerrainHalfHeight)
            spawnPos.y = 0;
        if (box.Contains(spawnPos))
            return terrain;
    }
    return {};
}

Vec2 Utility::ConvertPosition(const Terrain& terrain, Vec3 checkPosition)
{
    return terrain.ToCells(checkPosition);
}

void Utility::CheckTextures(const Terrain& terrain, Vec3 checkPos, std::vector<float>& weights)
{
    const Vec2 cells = ConvertPosition(terrain, checkPos);
    // A point on the far edge lies one cell past the map; it reads the last cell.
    const int lastCell = terrain.data->weightResolution - 1;
    // The cast drops the fraction and the clamp keeps the index on the map: with a resolution of
    // 512, 17.9 reads cell 17 and 512.0 reads cell 511.
    const int cellX = std::clamp(static_cast<int>(cells.x), 0, lastCell);
    const int cellZ = std::clamp(static_cast<int>(cells.y), 0, lastCell);
    terrain.data->CellWeights(cellX, cellZ, weights);
}

std::vector<float> Utility::CheckTextures(const Terrain& terrain, Vec3 checkPos)
{
    std::vector<float> weights;
    CheckTextures(terrain, checkPos, weights);
    return weights;
}

float Utility::GetSlopeAngle(Vec3 origin, LayerMask ignoreLayers, float radius, float distance)
{
    // The cast starts one unit above the point, so with the default distance of 1.25 the sphere's
    // centre travels to 0.25 below it, and its radius reaches another 0.25.
    const auto hit = Physics::SphereCast(origin + WorldUp * SlopeProbeLift, radius, -WorldUp, distance, ~ignoreLayers);
    if (!hit)
        return 0;
    // Rounding can push the dot product just past 1, where the arc cosine gives NaN, so it is
    // clamped. A normal whose up part is 0.5 gives 60 degrees.
    return Degrees(std::acos(std::clamp(glm::dot(glm::normalize(hit->normal), WorldUp), -1.0f, 1.0f)));
}

float Utility::GetAdjustedYPos(float x, float y, float z, float range)
{
    const Ref<EldrithSpawner> spawner = EldrithSpawner::Instance;
    const LayerMask ignored = spawner ? spawner->_navMeshIgnoreLayers : LayerMask{};
    const Vec3 origin{x, y + range, z};
    // The range sets only the height at which the ray starts, not its length. With y 10 and range
    // 30 it starts at 40, and a roof at 25 is returned rather than the floor at 8.
    const auto hit = Physics::Raycast(origin, -WorldUp, Physics::Unlimited, ~ignored);
    if (!hit)
        return y;
    if (EldrithGlobal::IsLogging())
        DebugDraw::Ray(origin, -WorldUp * hit->distance, Colors::Yellow);
    return hit->point.y;
}

Vec3 Utility::ValidateNavMeshPosition(Vec3 navPos, bool& isValid)
{
    const auto found = Navigation::NearestPoint(navPos, NavMeshSampleRadius);
    isValid = found.has_value();
    // On failure the given position comes back unchanged, so only isValid tells the two cases
    // apart.
    return found.value_or(navPos);
}

Vec2 Utility::GetTerrainMinMax()
{
    // A pair other than (0, 0) counts as computed and is returned without looking at the terrains
    // again.
    if (*_terrainMinMax != TerrainMinMaxUnset)
        return *_terrainMinMax;
    Vec2 minMax = TerrainMinMaxEmpty;
    for (const Ref<Terrain>& terrain : Terrain::Active()) {
        const Bounds box = terrain->WorldBounds();
        minMax.x = std::min(minMax.x, box.Min().y);
        minMax.y = std::max(minMax.y, box.Max().y);
    }
    *_terrainMinMax = minMax;
    return minMax;
}

bool Utility::IsEqual(float a, float b)
{
    // Rounding swallows so small a margin except right next to zero, so 1 and the next float above
    // it are not equal.
    const float smallest = std::numeric_limits<float>::denorm_min();
    return a >= b - smallest && a <= b + smallest;
}

Ref<Object> Utility::GetTransform(Object& parent, std::string_view xformName)
{
    const std::string names[] = {std::string(xformName)};
    return GetTransform(parent, names);
}

Ref<Object> Utility::GetTransform(Object& parent, std::span<const std::string> xformNames)
{
    std::vector<Object*> found;
    CollectActive(parent, found);
    // Walked from the back, so later branches and deeper objects win over earlier ones, and the
    // parent is tried last.
    for (auto candidate = found.rbegin(); candidate != found.rend(); ++candidate) {
        const std::string upper = UpperCased((*candidate)->Name());
        // Only the object's name is upper-cased. A search for SPAWN finds PlayerSpawnPoint, while
        // one for Spawn matches nothing.
        for (const std::string& name : xformNames) {
            if (upper.find(name) != std::string::npos)
                return **candidate;
        }
    }
    return {};
}

Bounds Utility::CalculateBounds(Object& someObject)
{
    // Without renderers the result is a box of no size at the object's position.
    Bounds bounds{someObject.Position(), {}};
    for (const Ref<Renderer>& renderer : someObject.GetAllInChildren<Renderer>())
        bounds = bounds.Joined(renderer->WorldBounds());
    return bounds;
}

Object& Utility::GetSuperParent(Object& someObject)
{
    return someObject.Root();
}

}  // namespace Quorvath
