#pragma once

namespace Quorvath {

/// Makes the components and assets of the menus known to content.
void RegisterMenuTypes();

}  // namespace Quorvath
