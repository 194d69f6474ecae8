#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "platform/reflect/type.h"

namespace Quorvath::Reflect {

/// Copies what is reflected of a value, deeply. References follow their targets' twins while a `Twinning` lives.
void Copy(const Type& type, void* to, const void* from);

/// Read and write integers and enumerations of any width. The write fails when the number does not fit.
std::int64_t ReadInteger(const Type& type, const void* address);
[[nodiscard]] bool WriteInteger(const Type& type, void* address, std::int64_t number);

/// Read and write any kind of number. The write fails when the number does not fit, or an integer would lose a
/// fraction.
double ReadNumber(const Type& type, const void* address);
[[nodiscard]] bool WriteNumber(const Type& type, void* address, double number);

/// Owns one value of a type that is known only at run time.
class Value {
public:
    /// Holds the type's default.
    explicit Value(const Type& type) : type_(&type), address_(type.create()) {}
    Value(const Value& other) : Value(*other.type_) { Copy(*type_, address_, other.address_); }
    Value(Value&& other) noexcept : type_(other.type_), address_(std::exchange(other.address_, nullptr)) {}
    ~Value() { type_->destroy(address_); }

    Value& operator=(Value other) noexcept
    {
        std::swap(type_, other.type_);
        std::swap(address_, other.address_);
        return *this;
    }

    const Type& GetType() const { return *type_; }
    void* Address() const { return address_; }

private:
    const Type* type_;
    void* address_;
};

/// Calls an operation with values of exactly its parameters' types.
void Call(const Operation& operation, Entity& self, std::span<const Value> arguments, void* result = nullptr);

/// Arguments on their way to an operation whose parameters may differ a little.
struct Arguments {
    std::span<const TypeGetter> types;
    void* const* addresses = nullptr;
};

/// Whether values of these types can be passed: the same types, an integer for a real, or any reference for another.
bool Accepts(const Operation& operation, std::span<const TypeGetter> types);

/// The overload that accepts the arguments, else the one that takes none, else null.
const Operation* FindReceiver(const Type& type, std::string_view name, std::span<const TypeGetter> types);

/// Calls an operation that FindReceiver chose.
void Call(const Operation& operation, Entity& self, Arguments arguments);

}  // namespace Quorvath::Reflect
