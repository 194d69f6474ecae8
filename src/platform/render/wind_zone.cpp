/*
 * Lists windMain as the one reflected field of the wind component.
 */
#include "platform/render/wind_zone.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(WindZone, FIELDS(windMain));

}  // namespace Quorvath
