/*
 * Finds or builds the run-time description of a C++ type. TypeOf keeps the result of BuiltIn's
 * Build where there is one, and otherwise calls the Describe that belongs to the type's REFLECT
 * list. A Build starts from BasicType, which fills in the name, the size and the life cycle, and
 * adds the functions that its kind needs. Element types are stored as getters and not as finished
 * descriptions, so building a list does not build its element, and a type may contain lists of
 * itself.
 */
#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/math.h"
#include "platform/reflect/ref.h"
#include "platform/reflect/type.h"

namespace Quorvath {

/// Declares, for each record and enumeration, the function that its REFLECT list defines. A linker error about
/// `Describe(Reflected<X>)` therefore means that X has no such list.
template <class T>
struct Reflected {
    // As a friend that is declared only here, it is found through an argument of type
    // Reflected<T>, so each T has its own overload.
    friend const Reflect::Type& Describe(Reflected);
};

namespace Reflect {

template <class T>
const Type& TypeOf();

// Const and references are stripped first, so `const std::string&` and `std::string` give the same
// getter.
template <class... Args>
inline constexpr std::array<TypeGetter, sizeof...(Args)> TypesOf = {&TypeOf<std::remove_cvref_t<Args>>...};

/// The part of a description that every type shares.
template <class T>
Type BasicType(Kind kind, std::string_view name)
{
    Type type;
    type.kind = kind;
    type.name = name;
    type.size = sizeof(T);
    // A Value calls both functions, so it can only hold a type that passes this test.
    if constexpr (!std::derived_from<T, Entity> && std::is_default_constructible_v<T>) {
        type.create = []() -> void* { return new T(); };
        type.destroy = [](void* value) { delete static_cast<T*>(value); };
    }
    return type;
}

/// Describes a type that its own assignment copies correctly.
template <class T>
Type PlainType(Kind kind, std::string_view name)
{
    // Copy uses `assign` whenever it is set and then does not look at the type's parts.
    Type type = BasicType<T>(kind, name);
    type.assign = [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); };
    return type;
}

template <class List>
Type ListType()
{
    Type type = BasicType<List>(Kind::List, "list");
    type.element = &TypeOf<typename List::value_type>;
    type.count = [](const void* list) { return static_cast<const List*>(list)->size(); };
    type.resize = [](void* list, std::size_t count) { static_cast<List*>(list)->resize(count); };
    // One function serves reading and writing, hence the cast. Whoever passes a const list must
    // not write through the result.
    type.at = [](const void* list, std::size_t index) -> void* {
        return &(*static_cast<List*>(const_cast<void*>(list)))[index];
    };
    return type;
}

// Treats an optional or a shared pointer as a list of no or one element, so that Copy needs no
// case of its own for it.
template <class Holder, class T>
Type OptionalType()
{
    Type type = BasicType<Holder>(Kind::Optional, TypeName<T>());
    type.element = &TypeOf<T>;
    type.count = [](const void* holder) -> std::size_t { return *static_cast<const Holder*>(holder) ? 1 : 0; };
    // Any count above zero means one element. An element that is already there keeps its value; a
    // new one starts at its default.
    type.resize = [](void* address, std::size_t count) {
        Holder& holder = *static_cast<Holder*>(address);
        if (count == 0)
            holder.reset();
        else if (holder)
            return;
        else if constexpr (std::same_as<Holder, std::optional<T>>)
            holder = T();
        else
            holder = std::make_shared<T>();
    };
    // The index is ignored, and the holder must not be empty.
    type.at = [](const void* holder, std::size_t) -> void* {
        return &**static_cast<Holder*>(const_cast<void*>(holder));
    };
    return type;
}

Type ReferenceType(std::string_view name, void* (*cast)(Entity*), TypeGetter target);

/// Has a `Build()` for the types that need no REFLECT list. Specialise it to describe another template.
template <class T>
struct BuiltIn {};

template <class T>
requires std::is_arithmetic_v<T>
struct BuiltIn<T> {
    static Type Build()
    {
        // A bool is integral too, so it has to be tested first.
        Type type = std::same_as<T, bool>   ? PlainType<T>(Kind::Bool, "true or false")
                    : std::is_integral_v<T> ? PlainType<T>(Kind::Integer, "a whole number")
                                            : PlainType<T>(Kind::Real, "a number");
        type.isSigned = std::is_signed_v<T>;
        return type;
    }
};

template <>
struct BuiltIn<std::string> {
    static Type Build();
};

template <class T>
struct BuiltIn<T*> {
    // Copies the address alone. What it points to needs no description.
    static Type Build() { return PlainType<T*>(Kind::Opaque, TypeName<T>()); }
};

template <class T>
struct BuiltIn<std::vector<T>> {
    static_assert(!std::same_as<T, bool>, "the elements of a vector<bool> have no address; use a deque<bool>");
    static Type Build() { return ListType<std::vector<T>>(); }
};

template <class T>
struct BuiltIn<std::deque<T>> {
    static Type Build() { return ListType<std::deque<T>>(); }
};

template <class T>
struct BuiltIn<std::optional<T>> {
    static Type Build() { return OptionalType<std::optional<T>, T>(); }
};

template <class T>
struct BuiltIn<std::shared_ptr<T>> {
    static Type Build() { return OptionalType<std::shared_ptr<T>, T>(); }
};

template <class T>
struct BuiltIn<Ref<T>> {
    static Type Build()
    {
        // Stays null for a reference to any Entity, and for a T that is no Entity, such as an
        // interface.
        TypeGetter target = nullptr;
        if constexpr (std::derived_from<T, Entity> && !std::same_as<T, Entity>)
            target = &TypeOf<T>;
        // The cast gives the address of the T within the entity, which may differ from the
        // entity's own. It is null when the entity is null or is no T.
        return ReferenceType(
            TypeName<T>(), [](Entity* entity) -> void* { return dynamic_cast<T*>(entity); }, target);
    }
};

template <class T>
const Type& TypeOf()
{
    if constexpr (requires { BuiltIn<T>::Build(); }) {
        // Built on the first call and kept, so a type has one description, and comparing addresses
        // is enough to compare types.
        static const Type type = BuiltIn<T>::Build();
        return type;
    } else {
        return Describe(Reflected<T>());
    }
}

// Described once for the whole program, which keeps every other file cheap to compile.
extern template const Type& TypeOf<bool>();
extern template const Type& TypeOf<int>();
extern template const Type& TypeOf<float>();
extern template const Type& TypeOf<std::string>();

/// Types to make known to content. Their names suffice: `using Props = Reflect::Types<class Lamp, class Door>;`.
template <class... Listed>
struct Types {
    // Reflected<T> contains no T, so an incomplete class will do here.
    static void Register() { (Reflect::Register(Describe(Reflected<Listed>())), ...); }
};

}  // namespace Reflect
}  // namespace Quorvath
