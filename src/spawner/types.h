#pragma once

namespace Quorvath {

/// Makes the components, records and assets of the world population spawner known to content.
void RegisterSpawnerTypes();

}  // namespace Quorvath
