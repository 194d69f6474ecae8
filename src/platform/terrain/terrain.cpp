/*
 * Puts terrain data into the world by adding or subtracting the owner's position, without regard
 * to rotation or scale, and keeps the list of enabled terrains.
 */
#include "platform/terrain/terrain.h"

#include "platform/core/static.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

Static<std::vector<Ref<Terrain>>> activeTerrains;

}  // namespace

REFLECT(Terrain, PRIORITY(-920), FIELDS(data), OPERATIONS(HeightAt, WorldBounds));

std::span<const Ref<Terrain>> Terrain::Active()
{
    return *activeTerrains;
}

Bounds Terrain::WorldBounds() const
{
    const Bounds local = data->LocalBounds();
    return {Owner().Position() + local.center, local.size};
}

float Terrain::HeightAt(Vec3 point) const
{
    const Vec3 corner = Owner().Position();
    return corner.y + data->HeightAt(point.x - corner.x, point.z - corner.z);
}

Vec2 Terrain::ToCells(Vec3 point) const
{
    const Vec3 local = point - Owner().Position();
    // With a size of 100 and a resolution of 512, a point 25 in from the corner gives cell 128.
    // Nothing is clamped here; CellWeights does that.
    return Vec2(local.x, local.z) / data->size * static_cast<float>(data->weightResolution);
}

void Terrain::WeightsAt(Vec3 point, std::vector<float>& weights) const
{
    const Vec2 cells = ToCells(point);
    data->CellWeights(FloorToInt(cells.x), FloorToInt(cells.y), weights);
}

void Terrain::OnEnable()
{
    // WorldBounds and HeightAt read the data unchecked.
    if (data)
        activeTerrains->emplace_back(this);
}

void Terrain::OnDisable()
{
    RemoveFirst(*activeTerrains, Ref(this));
}

}  // namespace Quorvath
