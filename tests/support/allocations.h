#pragma once

#include <cstdint>

namespace Quorvath {

/// How often `new` has run in this program; the difference over some frames shows whether they allocate.
std::int64_t AllocationCount();

}  // namespace Quorvath
