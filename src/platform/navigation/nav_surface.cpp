/*
 * Ties the navigation mesh to the lives of components: a surface claims the NavMesh service when
 * enabled and has it prepared on start, while a link that comes or goes discards the mesh.
 */
#include "platform/navigation/nav_surface.h"

#include "platform/navigation/nav_mesh.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(NavSurface, PRIORITY(-880),
        FIELDS(agentRadius, agentHeight, stepHeight, maxSlope, cellSize, layers, unwalkableLayers),
        OPERATIONS(Rebuild));
REFLECT(OffMeshLink, PRIORITY(-890), FIELDS(start, end, isTwoWay));

void NavSurface::Rebuild()
{
    if (!IsRunning())
        return;
    NavMesh::Get().Use(this);
    NavMesh::Get().Prepare();
}

void NavSurface::OnEnable()
{
    NavMesh::Get().Use(this);
}

void NavSurface::OnDisable()
{
    // Another surface may have taken over by now, and its mesh must stay.
    if (NavMesh::Get().IsUsing(*this))
        NavMesh::Get().Use(nullptr);
}

void NavSurface::OnStart()
{
    NavMesh::Get().Prepare();
}

void OffMeshLink::OnEnable()
{
    NavMesh::Get().Discard();
}

void OffMeshLink::OnDisable()
{
    NavMesh::Get().Discard();
}

}  // namespace Quorvath
