/*
 * Looks up the renderer on its own object at start, hides it, and answers the box queries from it.
 */
#include "spawner/areas/spawn_area_bounds.h"

#include "platform/reflect/reflect.h"
#include "platform/render/renderer.h"

namespace Quorvath {

REFLECT(SpawnAreaBounds, FIELDS(_renderer));

void SpawnAreaBounds::OnStart()
{
    // The reference is kept after the renderer is disabled, since each box query reads through it.
    _renderer = Owner().Get<MeshRenderer>();
    // The box is drawn for the designers only.
    if (_renderer)
        _renderer->SetEnabled(false);
}

Bounds SpawnAreaBounds::bounds() const
{
    return _renderer ? _renderer->WorldBounds() : Bounds{};
}

Vec3 SpawnAreaBounds::min() const
{
    return _renderer ? bounds().Min() : Vec3{};
}

Vec3 SpawnAreaBounds::max() const
{
    return _renderer ? bounds().Max() : Vec3{};
}

}  // namespace Quorvath
