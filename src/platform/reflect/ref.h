#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>

#include "platform/reflect/entity.h"

namespace Quorvath {

/// The name of a type without its namespaces, read from a signature that mentions it as "T = ".
std::string_view TypeNameIn(std::string_view signature);

template <class T>
std::string_view TypeName()
{
    return TypeNameIn(__PRETTY_FUNCTION__);
}

/// What every `Ref` is made of, for code that handles references without knowing their type.
class AnyRef {
public:
    AnyRef() = default;

    /// `address` is the target as the type that the reference promises.
    AnyRef(const Entity& entity, void* address)
        : address_(address), slot_(entity.slot_), generation_(entity.generation_)
    {}

    explicit operator bool() const { return slot_ != 0 && Entity::seats_[slot_].generation == generation_; }

    Entity* GetEntity() const { return *this ? Entity::seats_[slot_].entity : nullptr; }

    /// Identifies the target and outlasts it; 0 for a reference that never had one.
    std::uint32_t Serial() const { return generation_; }

    /// Moves to the target's copy while a `Twinning` knows of one.
    void FollowTwin();

protected:
    [[noreturn]] static void ThrowEmpty(std::string_view type);

    void* address_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

/// A reference to an object, component or asset, or to an interface of one. It reads as empty once the target is
/// destroyed, and using an empty one throws a GameError.
template <class T>
class Ref : public AnyRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::derived_from<T> Target>
    Ref(Target& target) : Ref(&target)
    {}

    template <std::derived_from<T> Target>
    Ref(Target* target)
    {
        if (!target)
            return;
        if constexpr (std::derived_from<Target, Entity>)
            AnyRef::operator=({*target, static_cast<T*>(target)});
        else
            AnyRef::operator=({dynamic_cast<Entity&>(*target), static_cast<T*>(target)});
    }

    template <class Target>
    requires(!std::same_as<Target, T> && std::derived_from<Target, T>) Ref(const Ref<Target>& other) : AnyRef(other)
    {
        address_ = static_cast<T*>(other.Get());
    }

    /// For the platform: `reference` must have been made for a T.
    static Ref Unchecked(const AnyRef& reference)
    {
        Ref typed;
        typed.AnyRef::operator=(reference);
        return typed;
    }

    /// The target, or null. Do not keep the pointer past the frame.
    T* Get() const { return *this ? static_cast<T*>(address_) : nullptr; }

    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!*this) [[unlikely]]
            ThrowEmpty(TypeName<T>());
        return static_cast<T*>(address_);
    }

    /// The same target as another type; empty when it is not one.
    template <class Other>
    Ref<Other> As() const
    {
        return dynamic_cast<Other*>(GetEntity());
    }

    /// Equal when made from the same target, alive or not. To ask whether one is empty, test it as a bool.
    friend bool operator==(const Ref& left, const Ref& right) { return left.Serial() == right.Serial(); }
    friend bool operator==(const Ref& reference, std::nullptr_t) { return !reference; }

    /// Orders by age, so a map keyed by references is walked the same way in every run.
    friend bool operator<(const Ref& left, const Ref& right) { return left.Serial() < right.Serial(); }
};

template <class T>
Ref(T*) -> Ref<T>;

/// Pairs originals with their copies for as long as it lives, so that copied references point among the copies.
class Twinning {
public:
    Twinning() = default;
    Twinning(const Twinning&) = delete;
    Twinning& operator=(const Twinning&) = delete;
    ~Twinning();

    void Pair(Entity& original, Entity& copy);

    /// Gives every copy its original's reflected fields.
    void CopyFields() const;

private:
    static std::vector<Entity*> originals_;
};

}  // namespace Quorvath

template <class T>
struct std::hash<Quorvath::Ref<T>> {
    std::size_t operator()(const Quorvath::Ref<T>& reference) const noexcept { return reference.Serial(); }
};
