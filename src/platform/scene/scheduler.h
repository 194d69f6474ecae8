#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// One running routine or one pending delayed call.
struct Task {
    enum class Kind { Routine, Call };

    Kind kind = Kind::Routine;
    Component* owner = nullptr;
    /// The owner's next task.
    Task* next = nullptr;
    /// Matches the one alarm that may wake it.
    std::uint64_t ticket = 0;
    bool isRunning = false;
    bool isStopped = false;

    Routine routine;
    std::coroutine_handle<> resumePoint;

    const Reflect::Operation* operation = nullptr;
    std::optional<Microseconds> period;

    std::string name;
};

/// Wakes routines and makes delayed calls. A waiting task lies in a heap and costs nothing until it is due.
class Scheduler {
public:
    void Start(Component& owner, std::string_view name, Routine routine);
    void Call(Component& owner, std::string_view name, Microseconds delay, std::optional<Microseconds> period);

    /// Stops the owner's tasks of one kind: those of one name, or all.
    void Stop(Component& owner, Task::Kind kind, std::optional<std::string_view> name = {});
    static bool Has(const Component& owner, Task::Kind kind, std::string_view name);

    void Sleep(Task& task, Wait::Clock clock, Microseconds length);

    /// Lets the waits that began before this frame end in it.
    void BeginFrame();
    void RunDue();
    void RunEndOfFrame();

private:
    struct Alarm {
        Microseconds due;
        std::uint64_t ticket;
        Task* task;

        bool IsStale() const { return task->ticket != ticket; }
        bool operator>(const Alarm& other) const { return due != other.due ? due > other.due : ticket > other.ticket; }
    };

    class Timeline {
    public:
        /// The alarms of waits of no length, as for the next frame, come in order, and queue instead of sorting.
        void Add(const Alarm& alarm, bool isQueued) { (isQueued ? newlyQueued_ : newcomers_).push_back(alarm); }
        void Admit(std::size_t taskCount);
        /// The earliest alarm if it is due, with its time counted from `now`.
        std::optional<Alarm> Due(Microseconds now) const;
        Alarm Pop();

    private:
        bool IsQueueFirst() const;

        std::vector<Alarm> heap_;
        std::vector<Alarm> newcomers_;
        /// Earliest first, from `queueHead_` on.
        std::vector<Alarm> queue_;
        std::size_t queueHead_ = 0;
        std::vector<Alarm> newlyQueued_;
    };

    Task& NewTask(Component& owner, Task::Kind kind, std::string_view name);
    void Wake(const Alarm& alarm);
    void Resume(Task& task);
    void MakeCall(Task& task, Microseconds due);
    static void Unlink(Task& task);
    void Recycle(Task& task);

    std::deque<Task> tasks_;
    std::vector<Task*> freeTasks_;
    Timeline scaled_;
    Timeline real_;
    std::vector<Alarm> atEndOfFrame_;
    std::uint64_t lastTicket_ = 0;
};

}  // namespace Quorvath
