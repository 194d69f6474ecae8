#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/reflect/type_of.h"
#include "platform/reflect/value.h"

namespace Quorvath {

/// One line of a callback list in content: an operation to call on a target.
struct Binding {
    Ref<Entity> target;
    const Reflect::Operation* operation = nullptr;
    /// Empty when the operation takes none, or takes the event's.
    std::vector<Reflect::Value> arguments;
    std::span<const Reflect::TypeGetter> eventTypes;
};

enum class ListenerId : std::uint32_t {};

/// What every `Callbacks` is made of. It may be changed, or destroyed, while it fires: what is removed is no longer
/// called, and what is added waits for the next time.
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList& other) { *this = other; }
    CallbackList(CallbackList&&) noexcept = default;
    CallbackList& operator=(const CallbackList& other);
    CallbackList& operator=(CallbackList&&) noexcept = default;

    void Remove(ListenerId id);
    /// Removes every listener of one owner.
    void Remove(const Entity* owner);
    /// Removes the run-time listeners and leaves the content's bindings.
    void RemoveListeners();

    bool IsEmpty() const;
    int BindingCount() const;

    /// Replaces the content's bindings. Those whose target is gone are passed over when the list fires.
    void SetBindings(std::vector<Binding> bindings);
    /// Takes another list's bindings, but not its listeners, as a copy of a template does.
    void CopyBindings(const CallbackList& from);

protected:
    using Function = std::function<void(void* const*)>;
    using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

    ListenerId AddListener(Entity* owner, const MethodKey& method, Function function);
    void RemoveMethod(const Entity* owner, const MethodKey& method);

    void FireWith(void* const* arguments) const
    {
        if (state_)
            Run(state_, arguments);
    }

private:
    struct State;

    /// Takes its own share of the state, because a callback may destroy the list.
    static void Run(std::shared_ptr<State> state, void* const* arguments);
    State& Edit();

    std::shared_ptr<State> state_;
};

/// An event: the content's bindings, then the run-time listeners, each in the order given. A listener takes all of the
/// event's arguments or none, and goes away with its owner.
template <class... Args>
class Callbacks : public CallbackList {
public:
    using CallbackList::Remove;

    void Fire(const Args&... arguments) const
    {
        void* const addresses[] = {const_cast<std::remove_cvref_t<Args>*>(&arguments)..., nullptr};
        FireWith(addresses);
    }

    /// `listener` is a member function of `owner`, or a lambda.
    template <class Owner, class Listener>
    ListenerId Add(Owner* owner, Listener listener)
    {
        if constexpr (std::is_member_function_pointer_v<Listener>)
            return AddListener(owner, KeyOf(listener), Erase(listener, owner));
        else
            return AddListener(owner, {}, Erase(std::move(listener)));
    }

    /// A listener without an owner stays until it is removed by its id.
    template <class Listener>
    ListenerId Add(Listener listener)
    {
        return AddListener(nullptr, {}, Erase(std::move(listener)));
    }

    template <class Method>
    void Remove(const Entity* owner, Method method)
    {
        RemoveMethod(owner, KeyOf(method));
    }

private:
    template <class Method>
    static MethodKey KeyOf(Method method)
    {
        MethodKey key{};
        std::memcpy(key.data(), &method, sizeof method);
        return key;
    }

    template <class Listener, class... Self>
    static Function Erase(Listener listener, Self... self)
    {
        return [listener = std::move(listener), self...]([[maybe_unused]] void* const* addresses) mutable {
            if constexpr (std::is_invocable_v<Listener&, Self..., Args&...>)
                Apply(std::index_sequence_for<Args...>(), addresses, listener, self...);
            else
                std::invoke(listener, self...);
        };
    }

    template <std::size_t... Index, class... Callee>
    static void Apply(std::index_sequence<Index...>, [[maybe_unused]] void* const* addresses, Callee&... callee)
    {
        std::invoke(callee..., *static_cast<std::remove_cvref_t<Args>*>(addresses[Index])...);
    }
};

Reflect::Type CallbacksType(std::span<const Reflect::TypeGetter> parameters);

template <class... Args>
struct Reflect::BuiltIn<Callbacks<Args...>> {
    static Type Build() { return CallbacksType(TypesOf<Args...>); }
};

}  // namespace Quorvath
