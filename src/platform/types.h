#pragma once

namespace Quorvath {

/// Makes the components and assets of the engine and the kits known to content.
void RegisterPlatformTypes();

}  // namespace Quorvath
