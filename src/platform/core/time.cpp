/*
 * Turns elapsed real time into scaled whole microseconds, moves the shared clock state on by one
 * frame and works out the physics steps due.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <cmath>

namespace Quorvath {

Time::State Time::state_;

Microseconds ToMicroseconds(double seconds)
{
    constexpr double LongestSeconds = 1e11;
    // NaN fails the comparison and gives 0; the cap keeps the product within 64 bits.
    return seconds > 0 ? std::llround(std::min(seconds, LongestSeconds) * 1e6) : 0;
}

void Time::SetScale(float scale)
{
    constexpr float HighestScale = 100;
    state_.scale = scale > 0 ? std::min(scale, HighestScale) : 0;
}

int Time::Advance(Microseconds realDelta)
{
    // Past this many steps a slow frame would only make the next one slower.
    constexpr Microseconds MostStepsInAFrame = 12;

    const double exact = static_cast<double>(realDelta) * state_.scale + state_.scaledRemainder;
    const Microseconds delta = state_.scale > 0 ? std::llround(std::max(exact, 0.0)) : 0;
    // Carries the rounding error over, so slow scales do not drift: at 0.5, two frames of 3
    // advance 2, then 1.
    state_.scaledRemainder = exact - static_cast<double>(delta);

    ++state_.frame;
    state_.now += delta;
    state_.realNow += realDelta;
    state_.delta = static_cast<float>(ToSeconds(delta));
    state_.realDelta = static_cast<float>(ToSeconds(realDelta));

    const Microseconds owed = state_.unsimulated + delta;
    state_.unsimulated = owed % PhysicsStepLength;
    // Steps beyond the limit are dropped, not postponed: 500'000 owes 25 and returns 12, with
    // nothing left in `unsimulated`.
    return static_cast<int>(std::min(owed / PhysicsStepLength, MostStepsInAFrame));
}

}  // namespace Quorvath
