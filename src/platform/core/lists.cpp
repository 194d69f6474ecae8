/*
 * Throws the GameError for At and Slot, which keeps the formatting library out of their header.
 */
#include "platform/core/lists.h"

#include <fmt/core.h>

#include "platform/core/error.h"

namespace Quorvath {

void ThrowOutsideList(std::int64_t number, std::size_t size, int first)
{
    throw GameError(fmt::format("number {} is outside a list of {} (counted from {})", number, size, first));
}

}  // namespace Quorvath
