#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "platform/core/time.h"

namespace Quorvath {

struct Task;

/// A coroutine that a component runs with `Start`. It may `co_await` a wait, or another routine to run it in its place.
/// It takes its arguments by value, and keeps no pointer or iterator into a list across a wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept { return finished.promise().caller; }
    };

    struct promise_type {
        Task* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr fault;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        ReturnToCaller final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { fault = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}

    Routine& operator=(Routine other) noexcept
    {
        std::swap(handle_, other.handle_);
        return *this;
    }

    ~Routine()
    {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const { return false; }

    Handle await_suspend(Handle caller) const
    {
        handle_.promise().task = caller.promise().task;
        handle_.promise().caller = caller;
        return handle_;
    }

    void await_resume() const
    {
        if (handle_.promise().fault)
            std::rethrow_exception(handle_.promise().fault);
    }

private:
    friend class Scheduler;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

/// What a routine waits for. No wait ends in the frame in which it began, except the one for the end of the frame.
struct [[nodiscard]] Wait : std::suspend_always {
    enum class Clock { Scaled, Real, EndOfFrame };

    Clock clock;
    Microseconds length;

    void await_suspend(Routine::Handle routine) const;
};

inline Wait Seconds(float seconds)
{
    return {{}, Wait::Clock::Scaled, ToMicroseconds(seconds)};
}

inline Wait RealSeconds(float seconds)
{
    return {{}, Wait::Clock::Real, ToMicroseconds(seconds)};
}

inline Wait NextFrame()
{
    return {{}, Wait::Clock::Scaled, 0};
}

inline Wait EndOfFrame()
{
    return {{}, Wait::Clock::EndOfFrame, 0};
}

}  // namespace Quorvath
