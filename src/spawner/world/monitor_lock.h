#pragma once

namespace Quorvath {

/// The lock of one shared list of the spawner. All calls come on the main thread, so it is re-entrant by counting;
/// it is taken for a change and let go before any wait, and never held together with another.
class MonitorLock {
public:
    /// Holds the lock for as long as it lives.
    class Hold {
    public:
        explicit Hold(MonitorLock& lock) : lock_(lock) { ++lock_.depth_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold() { --lock_.depth_; }

    private:
        MonitorLock& lock_;
    };

    bool IsHeld() const { return depth_ > 0; }

private:
    int depth_ = 0;
};

}  // namespace Quorvath
