#pragma once

#include "platform/scene/routine.h"

namespace Quorvath {

/// The routine that waits scaled seconds and then does one thing:
/// `Start("LockDelay", After(lockWait, [this] { locked = true; }))`.
template <class Action>
Routine After(float seconds, Action action)
{
    co_await Seconds(seconds);
    action();
}

}  // namespace Quorvath
