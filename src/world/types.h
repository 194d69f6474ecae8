#pragma once

namespace Quorvath {

/// Makes the components and assets of the world's interactions and progression known to content.
void RegisterWorldTypes();

}  // namespace Quorvath
