#pragma once

#include <cstdint>

namespace Quorvath {

/// Counts the launches of the game in this process.
inline std::uint32_t launchCount = 0;

/// A class-wide value that every launch finds fresh. A static `Ref` needs no such wrapper: it empties by itself.
template <class T>
class Static {
public:
    Static() = default;
    explicit Static(T initial) : initial_(initial), value_(initial) {}

    T& operator*()
    {
        if (launch_ != launchCount) {
            launch_ = launchCount;
            value_ = initial_;
        }
        return value_;
    }

    T* operator->() { return &**this; }

private:
    T initial_{};
    T value_{};
    std::uint32_t launch_ = 0;
};

}  // namespace Quorvath
