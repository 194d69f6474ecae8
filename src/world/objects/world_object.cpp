/*
 * Gives world objects one shared way to write their state into the registry and, on request, to
 * save it.
 */
#include "world/objects/world_object.h"

#include "platform/reflect/reflect.h"
#include "save/connector.h"
#include "save/manager/ruvo_save.h"

namespace Quorvath {

REFLECT(WorldObject, FIELDS(_name, area, location, slot));

void WorldObject::Report(int vWorldCont::*cursor, void (vWorldCont::*update)(bool), bool state, bool saves) const
{
    vWorldCont* const registry = vWorldCont::instance.Get();
    if (!registry)
        return;
    // The update receives only the state, so the cursors must point at this entry before it runs.
    registry->curAreaSlot = area;
    registry->curLocSlot = location;
    registry->*cursor = slot;
    (registry->*update)(state);
    // Comes after the update so that the save can include it.
    if (saves)
        Forward(Ruvo_Save::instance, &Ruvo_Save::RuvoData_Update);
}

}  // namespace Quorvath
