#pragma once

namespace Quorvath {

/// Makes the components and assets of the game's own rules known to content.
void RegisterGameTypes();

}  // namespace Quorvath
