/*
 * Gives lights and halos the lists that describe them to reflection.
 */
#include "platform/render/light.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT_ENUM(LightType, Point, Directional);
REFLECT(Light, FIELDS(type, color, intensity, range));
REFLECT(Halo, FIELDS(color, size));

}  // namespace Quorvath
