#include "spawner/types.h"

#include "platform/reflect/type_of.h"

namespace Quorvath {

void RegisterSpawnerTypes() {}

}  // namespace Quorvath
