/*
 * Registers the neutral validator base for reflection, with no fields or operations.
 */
#include "spawner/world/spawn_validator.h"

#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(SpawnValidator);

}  // namespace Quorvath
