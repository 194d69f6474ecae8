/*
 * Registers the navigation tags with reflection, listing no fields or operations for them.
 */
#include "spawner/spawned/navigation_markers.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(EldrithNavMeshSourceTag);
REFLECT(AsyncNavMeshBuilder);
REFLECT(NavMeshLinkActivator);
REFLECT(SpawnNavChecker);

}  // namespace Quorvath
