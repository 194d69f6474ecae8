#pragma once

#include "platform/scene/object.h"

namespace Quorvath {

/// The object at a path from `root`, or else the first of that name at any depth below it. Null when there is neither.
Object* FindDescendant(Object& root, std::string_view pathOrName);

}  // namespace Quorvath
