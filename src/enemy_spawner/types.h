#pragma once

namespace Quorvath {

/// Makes the components and assets of the zone and wave spawner known to content.
void RegisterEnemySpawnerTypes();

}  // namespace Quorvath
