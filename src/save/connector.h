#pragma once

#include <functional>

#include "platform/reflect/ref.h"

namespace Quorvath {

/// Calls an operation on a manager, and does nothing while there is none: all that a connector's operations do.
template <class Manager, class Operation, class... Args>
void Forward(const Ref<Manager>& manager, Operation operation, const Args&... arguments)
{
    if (manager)
        std::invoke(operation, *manager, arguments...);
}

/// Fills an empty reference from its class's `instance`, and says whether it is set now.
template <class Manager>
bool CatchInstance(Ref<Manager>& reference)
{
    if (!reference)
        reference = Manager::instance;
    return static_cast<bool>(reference);
}

}  // namespace Quorvath
