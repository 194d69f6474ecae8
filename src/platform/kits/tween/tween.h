#pragma once

#include "platform/scene/routine.h"

namespace Quorvath::Tween {

/// A tween that moves nothing, for a routine to wait on: `co_await Tween::Delay(2)`. It counts scaled time.
inline Wait Delay(float seconds)
{
    return Seconds(seconds);
}

}  // namespace Quorvath::Tween
