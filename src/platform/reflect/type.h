#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Quorvath {
class Entity;
}

namespace Quorvath::Reflect {

struct Type;

/// Types are reached through functions, so that a record may hold a list of itself.
using TypeGetter = const Type& (*)();

enum class Kind { Bool, Integer, Real, Text, Enumeration, Record, List, Optional, Reference, Callbacks, Opaque };

struct Field {
    std::string_view name;
    std::size_t offset;
    TypeGetter type;

    void* In(void* record) const { return static_cast<std::byte*>(record) + offset; }
    const void* In(const void* record) const { return static_cast<const std::byte*>(record) + offset; }
};

struct Operation {
    std::string_view name;
    std::span<const TypeGetter> parameters;
    /// Null when it returns nothing.
    TypeGetter result = nullptr;
    void (*invoke)(const Operation&, Entity& self, void* const* arguments, void* result) = nullptr;
    /// The bytes of the function pointer that `invoke` calls.
    std::array<std::byte, 2 * sizeof(void*)> function{};

    /// Each argument points at a value of its parameter's type; `into` is null or points at one of the result's.
    void Call(Entity& self, void* const* arguments = nullptr, void* into = nullptr) const
    {
        invoke(*this, self, arguments, into);
    }
};

/// A value behind a getter and a setter.
struct Property {
    std::string_view name;
    Operation get;
    Operation set;
};

struct Enumerator {
    std::string_view name;
    std::int64_t value;
};

/// Everything that is known of a type at run time. Which members are filled depends on `kind`.
struct Type {
    Kind kind = Kind::Opaque;
    std::string_view name;
    std::size_t size = 0;

    void* (*create)() = nullptr;
    void (*destroy)(void*) = nullptr;
    /// Null for types that are copied member by member.
    void (*assign)(void* to, const void* from) = nullptr;

    // Integers and enumerations.
    bool isSigned = false;
    std::vector<Enumerator> enumerators;

    // Records. The lists include what is inherited: fields after the base's, operations and properties before them.
    const Type* base = nullptr;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    std::vector<Property> properties;
    /// Vectors and colours, which content writes as a sequence of numbers.
    bool isTuple = false;
    /// Calls the record's `AfterLoad()`, where it has one, once content has set its fields.
    void (*afterLoad)(void*) = nullptr;

    // Records that are entities.
    Entity* (*createEntity)() = nullptr;
    /// Calls the class's static `OnLaunch()`, where it has one.
    void (*onLaunch)() = nullptr;
    /// The life-cycle calls that a component overrides, one bit each.
    std::uint32_t hooks = 0;
    int priority = 0;
    /// A small number of its own, for tables indexed by type.
    std::size_t index = 0;

    // Lists, and optionals as lists of at most one. For a reference, `element` is the target unless that is an
    // interface.
    TypeGetter element = nullptr;
    std::size_t (*count)(const void*) = nullptr;
    void (*resize)(void*, std::size_t) = nullptr;
    void* (*at)(const void*, std::size_t) = nullptr;

    /// References: the entity as the promised type, or null when it is not one.
    void* (*cast)(Entity*) = nullptr;

    /// Callback lists: what the event passes on.
    std::span<const TypeGetter> parameters;

    bool IsA(const Type& other) const;
    const Field* FindField(std::string_view fieldName) const;
    const Property* FindProperty(std::string_view propertyName) const;
    const Operation* FindOperation(std::string_view operationName, std::size_t argumentCount) const;
    const Enumerator* FindEnumerator(std::string_view enumeratorName) const;
    const Enumerator* FindEnumerator(std::int64_t value) const;
};

/// Makes a component or asset type known to content by its name. Doing so twice is harmless.
void Register(const Type& type);

const Type* FindType(std::string_view name);

/// In the order of registration.
const std::vector<const Type*>& RegisteredTypes();

}  // namespace Quorvath::Reflect
