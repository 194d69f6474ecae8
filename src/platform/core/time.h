#pragma once

#include <cstdint>

namespace Quorvath {

using Microseconds = std::int64_t;

/// Rounds to whole microseconds. A negative time, or one that is not a number, counts as 0.
Microseconds ToMicroseconds(double seconds);

constexpr double ToSeconds(Microseconds time)
{
    return static_cast<double>(time) / 1e6;
}

/// The game's clocks. "Real" time ignores the time scale, but it too advances only with the frames.
class Time {
public:
    static constexpr Microseconds PhysicsStepLength = 20'000;
    static constexpr float PhysicsDelta = 0.02f;

    /// Scaled seconds that this frame covers; inside a physics step, the length of the step.
    static float Delta() { return state_.inPhysicsStep ? PhysicsDelta : state_.delta; }
    static float RealDelta() { return state_.realDelta; }

    /// Scaled seconds since launch.
    static double Now() { return ToSeconds(state_.now); }
    static double RealNow() { return ToSeconds(state_.realNow); }
    static Microseconds Ticks() { return state_.now; }
    static Microseconds RealTicks() { return state_.realNow; }

    /// The number of the running frame, from 1; 0 before the first.
    static std::int64_t Frame() { return state_.frame; }

    /// How far time has run past the last physics step, as a fraction of a step.
    static float PhysicsBlend() { return static_cast<float>(state_.unsimulated) / PhysicsStepLength; }

    static float Scale() { return state_.scale; }
    /// Takes effect with the next frame.
    static void SetScale(float scale);

    /// Frames a second that the host should hold; 0 or less for no limit.
    static int TargetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int rate) { state_.targetFrameRate = rate; }

private:
    friend class Engine;

    struct State {
        Microseconds now = 0;
        Microseconds realNow = 0;
        Microseconds unsimulated = 0;
        double scaledRemainder = 0;
        std::int64_t frame = 0;
        float delta = 0;
        float realDelta = 0;
        float scale = 1;
        int targetFrameRate = -1;
        bool inPhysicsStep = false;
    };

    /// Moves the clocks to the next frame and returns the number of physics steps that it owes.
    static int Advance(Microseconds realDelta);

    static State state_;
};

}  // namespace Quorvath
