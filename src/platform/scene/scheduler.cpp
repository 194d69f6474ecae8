/*
 * Resumes coroutines and makes delayed calls by pairing a pooled Task with an alarm. Sleep gives
 * the task a fresh ticket and files the alarm; BeginFrame admits the alarms filed so far, RunDue
 * pops what is due on the scaled and real timelines, and RunEndOfFrame serves a list of its own.
 * Each task also hangs in a list that starts at its owner, through which Stop finds it. An alarm
 * whose ticket no longer matches its task is skipped.
 */
#include "platform/scene/scheduler.h"

#include <algorithm>

#include "platform/scene/stage.h"

namespace Quorvath {

void Wait::await_suspend(Routine::Handle routine) const
{
    Task& task = *routine.promise().task;
    // A nested routine shares its caller's task, so this is the innermost handle. When that
    // routine finishes, ReturnToCaller continues the one that awaited it.
    task.resumePoint = routine;
    Stage::Current().Tasks().Sleep(task, clock, length);
}

void Scheduler::Timeline::Admit(std::size_t taskCount)
{
    // New alarms can be popped only from here on, so a routine that keeps waiting for no time
    // cannot hold RunDue in its loop.
    for (const Alarm& alarm : newcomers_) {
        heap_.push_back(alarm);
        std::push_heap(heap_.begin(), heap_.end(), std::greater<>());
    }
    newcomers_.clear();
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(queueHead_));
    queueHead_ = 0;
    queue_.insert(queue_.end(), newlyQueued_.begin(), newlyQueued_.end());
    newlyQueued_.clear();

    // The alarm of a stopped task stays until it is due. Do not let long ones pile up.
    if (heap_.size() > 2 * taskCount) {
        // The count includes free tasks: with 10 in the pool, a 21st alarm in the heap sets off
        // the sweep. Removal breaks the heap order, so the heap is rebuilt.
        std::erase_if(heap_, [](const Alarm& alarm) { return alarm.IsStale(); });
        std::make_heap(heap_.begin(), heap_.end(), std::greater<>());
    }
}

bool Scheduler::Timeline::IsQueueFirst() const
{
    return queueHead_ < queue_.size() && (heap_.empty() || heap_.front() > queue_[queueHead_]);
}

std::optional<Scheduler::Alarm> Scheduler::Timeline::Due(Microseconds now) const
{
    if (heap_.empty() && queueHead_ == queue_.size())
        return {};
    const Alarm& first = IsQueueFirst() ? queue_[queueHead_] : heap_.front();
    if (first.due > now)
        return {};
    // The time is made relative because RunDue compares alarms of two clocks. Scaled, due 90 at
    // 100, gives -10; real, due 495 at 500, gives -5; the scaled one is later past its time and
    // wakes first.
    return Alarm{first.due - now, first.ticket, first.task};
}

// Needs a preceding Due that returned an alarm; with queue and heap both empty, this would read
// from an empty heap.
Scheduler::Alarm Scheduler::Timeline::Pop()
{
    if (IsQueueFirst())
        return queue_[queueHead_++];
    std::pop_heap(heap_.begin(), heap_.end(), std::greater<>());
    const Alarm alarm = heap_.back();
    heap_.pop_back();
    return alarm;
}

void Scheduler::Start(Component& owner, std::string_view name, Routine routine)
{
    Task& task = NewTask(owner, Task::Kind::Routine, name);
    routine.handle_.promise().task = &task;
    task.resumePoint = routine.handle_;
    task.routine = std::move(routine);
    // The routine still runs to its first wait, but as a stopped task: Sleep files no alarm for it
    // and Resume recycles it. It is unlinked here because Resume leaves that out for stopped
    // tasks.
    if (owner.IsDestroyed() || !owner.Owner().IsActive()) {
        Unlink(task);
        task.isStopped = true;
    }
    Resume(task);
}

void Scheduler::Call(Component& owner, std::string_view name, Microseconds delay, std::optional<Microseconds> period)
{
    const Reflect::Operation* operation = owner.GetType().FindOperation(name, 0);
    if (!operation)
        throw GameError(fmt::format("there is no operation {} without arguments to call later", name));
    if (owner.IsDestroyed())
        return;

    Task& task = NewTask(owner, Task::Kind::Call, name);
    task.operation = operation;
    task.period = period;
    Sleep(task, Wait::Clock::Scaled, delay);
}

void Scheduler::Stop(Component& owner, Task::Kind kind, std::optional<std::string_view> name)
{
    for (Task** link = &owner.tasks_; *link;) {
        Task& task = **link;
        if (task.kind != kind || (name && task.name != *name)) {
            link = &task.next;
            continue;
        }
        *link = task.next;
        task.isStopped = true;
        // A running routine may be stopping itself, and recycling would destroy the coroutine
        // frame it is executing in. Resume recycles it once it suspends or ends.
        if (!task.isRunning)
            Recycle(task);
    }
}

bool Scheduler::Has(const Component& owner, Task::Kind kind, std::string_view name)
{
    for (const Task* task = owner.tasks_; task; task = task->next) {
        if (task->kind == kind && task->name == name)
            return true;
    }
    return false;
}

void Scheduler::Sleep(Task& task, Wait::Clock clock, Microseconds length)
{
    if (task.isStopped)
        return;
    // The new ticket makes an earlier alarm of this task stale, and it settles ties between equal
    // due times in the order of the Sleep calls.
    task.ticket = ++lastTicket_;
    switch (clock) {
    case Wait::Clock::Scaled: scaled_.Add({Time::Ticks() + length, task.ticket, &task}, length == 0); break;
    case Wait::Clock::Real: real_.Add({Time::RealTicks() + length, task.ticket, &task}, length == 0); break;
    case Wait::Clock::EndOfFrame: atEndOfFrame_.push_back({0, task.ticket, &task}); break;
    }
}

void Scheduler::BeginFrame()
{
    scaled_.Admit(tasks_.size());
    real_.Admit(tasks_.size());
}

void Scheduler::RunDue()
{
    for (;;) {
        const std::optional<Alarm> scaled = scaled_.Due(Time::Ticks());
        const std::optional<Alarm> real = real_.Due(Time::RealTicks());
        if (!scaled && !real)
            return;
        Wake(!real || (scaled && *real > *scaled) ? scaled_.Pop() : real_.Pop());
    }
}

void Scheduler::RunEndOfFrame()
{
    // Whoever waits again from here waits for the end of the next frame.
    const std::size_t count = atEndOfFrame_.size();
    // Waking may append to this vector and move its storage, hence the index and the copied alarm.
    for (std::size_t index = 0; index < count; ++index)
        Wake(Alarm(atEndOfFrame_[index]));
    atEndOfFrame_.erase(atEndOfFrame_.begin(), atEndOfFrame_.begin() + static_cast<std::ptrdiff_t>(count));
}

Task& Scheduler::NewTask(Component& owner, Task::Kind kind, std::string_view name)
{
    // Alarms, owners and the free list hold plain pointers to tasks. The deque only grows at its
    // end, which leaves those addresses valid.
    if (freeTasks_.empty())
        freeTasks_.push_back(&tasks_.emplace_back());
    Task& task = *freeTasks_.back();
    freeTasks_.pop_back();

    task.kind = kind;
    task.name = name;
    task.owner = &owner;
    task.next = std::exchange(owner.tasks_, &task);
    task.isStopped = false;
    return task;
}

void Scheduler::Wake(const Alarm& alarm)
{
    if (alarm.IsStale())
        return;
    if (alarm.task->kind == Task::Kind::Routine)
        Resume(*alarm.task);
    else
        MakeCall(*alarm.task, alarm.due);
}

void Scheduler::Resume(Task& task)
{
    task.isRunning = true;
    task.resumePoint.resume();
    task.isRunning = false;

    const bool isDone = task.routine.handle_.done();
    if (isDone)
        Guarded(*task.owner, [&] { task.routine.await_resume(); });
    // Stop has already unlinked a stopped task, and Unlink would run off the end of the list
    // looking for it.
    if (isDone && !task.isStopped)
        Unlink(task);
    if (isDone || task.isStopped)
        Recycle(task);
}

void Scheduler::MakeCall(Task& task, Microseconds due)
{
    Component& owner = *task.owner;
    const Reflect::Operation& operation = *task.operation;
    if (task.period) {
        // Counted from when it was due, so that it does not drift; calls that a long frame missed are not made up for.
        Sleep(task, Wait::Clock::Scaled, std::max<Microseconds>(due + *task.period - Time::Ticks(), 0));
    } else {
        // Recycled before the call, which may reuse this slot for a new task; owner and operation
        // were read out beforehand for that reason.
        Unlink(task);
        Recycle(task);
    }
    Guarded(owner, [&] { operation.Call(owner); });
}

void Scheduler::Unlink(Task& task)
{
    Task** link = &task.owner->tasks_;
    while (*link != &task)
        link = &(*link)->next;
    *link = task.next;
}

void Scheduler::Recycle(Task& task)
{
    // Tickets start at 1, so 0 makes any alarm still filed for this task stale. Assigning an empty
    // routine destroys the coroutine frame.
    task.ticket = 0;
    task.routine = Routine();
    freeTasks_.push_back(&task);
}

}  // namespace Quorvath
