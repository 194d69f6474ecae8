/*
 * Stores and fires the two halves of a callback list: bindings from content and listeners added at
 * run time. Both live in a shared State that Edit creates on the first change, so an unused list
 * holds only a null pointer. Run keeps its own share of that state and calls the bindings first.
 * Removal only marks listeners, and Sweep erases them once no Run is using the state.
 */
#include "platform/scene/callbacks.h"

#include "platform/core/log.h"

namespace Quorvath {
namespace {

/// Cuts off lists that fire each other in a circle, before they overflow the stack.
class Nesting {
public:
    Nesting() { ++depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting()
    {
        // The outermost Run has ended, so later firings may call again.
        if (--depth_ == 0)
            isUnwinding_ = false;
    }

    bool Allows(const Entity* next) const
    {
        // With Deepest at 64, the 65th nested Run sets the flag and logs. Every level then refuses
        // its remaining calls; if only the deepest did, each outer level would go on to its next
        // callback and descend again.
        if (depth_ > Deepest && !std::exchange(isUnwinding_, true))
            Log::ErrorOnce("{}: callback lists fire each other without end", next ? next->Label() : "A listener");
        return !isUnwinding_;
    }

private:
    static constexpr int Deepest = 64;
    static inline int depth_ = 0;
    static inline bool isUnwinding_ = false;
};

void Call(const Binding& binding, Entity& target, void* const* eventArguments)
{
    // Arguments fixed in content replace the event's. Without them the event's pointers are passed
    // on, with eventTypes to say what they point at.
    if (binding.arguments.empty())
        Reflect::Call(*binding.operation, target, Reflect::Arguments{binding.eventTypes, eventArguments});
    else
        Reflect::Call(*binding.operation, target, binding.arguments);
}

}  // namespace

struct CallbackList::State {
    struct Listener {
        ListenerId id;
        Ref<Entity> owner;
        MethodKey method;
        Function function;
        bool isRemoved = false;

        // A nonzero serial on an empty reference means that the owner was destroyed. A listener
        // added without an owner has serial 0 and is not gone.
        bool IsGone() const { return isRemoved || (owner.Serial() != 0 && !owner); }
    };

    template <class Test>
    void RemoveIf(Test test)
    {
        for (const auto& listener : listeners)
            listener->isRemoved |= test(*listener);
        Sweep();
    }

    void Sweep()
    {
        // A Run walks the vector by index and may be inside the function that would be destroyed,
        // so nothing is erased until the count is back to 0.
        if (firingCount == 0)
            std::erase_if(listeners, [](const auto& listener) { return listener->IsGone(); });
    }

    // Never altered in place, so copied lists can share it, and a Run keeps the old vector when a
    // callback replaces it.
    std::shared_ptr<const std::vector<Binding>> bindings;
    // Held by pointer, so a listener stays put when its own call adds another and the vector
    // grows.
    std::vector<std::unique_ptr<Listener>> listeners;
    std::uint32_t lastId = 0;
    int firingCount = 0;
};

CallbackList& CallbackList::operator=(const CallbackList& other)
{
    if (this == &other)
        return *this;
    // The old state is let go, not emptied, so a Run in progress can finish on its share.
    state_.reset();
    if (other.state_) {
        Edit().bindings = other.state_->bindings;
        // Copied listeners keep their ids, so the counter comes along: after ids 1 to 3 the copy
        // hands out 4, not a second 1.
        state_->lastId = other.state_->lastId;
        for (const auto& listener : other.state_->listeners)
            state_->listeners.push_back(std::make_unique<State::Listener>(*listener));
    }
    return *this;
}

void CallbackList::Remove(ListenerId id)
{
    if (state_)
        state_->RemoveIf([id](const State::Listener& listener) { return listener.id == id; });
}

void CallbackList::Remove(const Entity* owner)
{
    if (state_)
        state_->RemoveIf([owner](const State::Listener& listener) { return listener.owner.Get() == owner; });
}

void CallbackList::RemoveMethod(const Entity* owner, const MethodKey& method)
{
    if (state_)
        state_->RemoveIf([&](const State::Listener& one) { return one.owner.Get() == owner && one.method == method; });
}

void CallbackList::RemoveListeners()
{
    if (state_)
        state_->RemoveIf([](const State::Listener&) { return true; });
}

bool CallbackList::IsEmpty() const
{
    const auto isGone = [](const auto& listener) { return listener->IsGone(); };
    // Listeners that are gone but not yet swept do not count, while a binding counts even if its
    // target is gone.
    return !state_ || (BindingCount() == 0 && std::all_of(state_->listeners.begin(), state_->listeners.end(), isGone));
}

int CallbackList::BindingCount() const
{
    return state_ && state_->bindings ? static_cast<int>(state_->bindings->size()) : 0;
}

void CallbackList::SetBindings(std::vector<Binding> bindings)
{
    Edit().bindings = std::make_shared<const std::vector<Binding>>(std::move(bindings));
}

void CallbackList::CopyBindings(const CallbackList& from)
{
    if (from.BindingCount() == 0) {
        if (state_)
            state_->bindings.reset();
        return;
    }
    std::vector<Binding> bindings = *from.state_->bindings;
    // FollowTwin changes the target, so it needs this private copy; the source's vector is const
    // and may be shared.
    for (Binding& binding : bindings)
        binding.target.FollowTwin();
    SetBindings(std::move(bindings));
}

ListenerId CallbackList::AddListener(Entity* owner, const MethodKey& method, Function function)
{
    State& state = Edit();
    state.Sweep();
    const ListenerId id{++state.lastId};
    state.listeners.push_back(
        std::make_unique<State::Listener>(State::Listener{id, owner, method, std::move(function)}));
    return id;
}

CallbackList::State& CallbackList::Edit()
{
    if (!state_)
        state_ = std::make_shared<State>();
    return *state_;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param)
void CallbackList::Run(std::shared_ptr<State> state, void* const* arguments)
{
    const Nesting nesting;
    // Counted before the first call, so that listeners added by a binding or another listener wait
    // for the next firing.
    const std::size_t listenerCount = state->listeners.size();
    ++state->firingCount;

    if (const auto bindings = state->bindings) {
        for (const Binding& binding : *bindings) {
            if (Entity* target = binding.target.Get(); target && nesting.Allows(target))
                Guarded(*target, [&] { Call(binding, *target, arguments); });
        }
    }
    for (std::size_t index = 0; index < listenerCount; ++index) {
        const State::Listener& listener = *state->listeners[index];
        const Entity* owner = listener.owner.Get();
        // Tested right before each call, so a listener removed earlier in this same pass is
        // skipped.
        if (listener.IsGone() || !nesting.Allows(owner))
            continue;
        try {
            listener.function(arguments);
        } catch (const std::exception& fault) {
            Log::ErrorOnce("{}: {}", owner ? owner->Label() : "A listener", fault.what());
        }
    }
    // Listeners marked during the firing stay in memory until the next add or removal sweeps them.
    --state->firingCount;
}

Reflect::Type CallbacksType(std::span<const Reflect::TypeGetter> parameters)
{
    Reflect::Type type = Reflect::BasicType<CallbackList>(Reflect::Kind::Callbacks, "a callback list");
    type.parameters = parameters;
    // Assigning through reflection takes the bindings only, whereas operator= copies the listeners
    // too.
    type.assign = [](void* to, const void* from) {
        static_cast<CallbackList*>(to)->CopyBindings(*static_cast<const CallbackList*>(from));
    };
    return type;
}

}  // namespace Quorvath
