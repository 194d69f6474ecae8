/*
 * Copies, reads, writes and passes values through their descriptions. Copy descends through
 * records, lists and optionals until it meets types with an `assign`. Integers go through
 * WithIntegerOf, which turns a stored size and sign back into a C++ type. For a call, FindReceiver
 * picks an overload with Accepts, and the Call that takes Arguments passes the addresses straight
 * on if the types are equal, or else converts each argument into a Value first.
 */
#include "platform/reflect/value.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/reflect/ref.h"

namespace Quorvath::Reflect {
namespace {

/// Calls `visit` with a zero of the integer type that `type` is stored as.
template <class Visit>
auto WithIntegerOf(const Type& type, Visit visit)
{
    // The sign matters as much as the size: the byte 0xC8 reads as -56 when signed and as 200 when
    // not. Any size but 1, 2 and 4 counts as 8.
    switch (type.size) {
    case 1: return type.isSigned ? visit(std::int8_t()) : visit(std::uint8_t());
    case 2: return type.isSigned ? visit(std::int16_t()) : visit(std::uint16_t());
    case 4: return type.isSigned ? visit(std::int32_t()) : visit(std::uint32_t());
    default: return type.isSigned ? visit(std::int64_t()) : visit(std::uint64_t());
    }
}

// The direction matters: an integer passes for a real, but not a real for an integer. Two
// different real types, such as float and double, do not pass for each other either.
bool IsPassable(TypeGetter from, TypeGetter to)
{
    const Kind given = from().kind;
    const Kind wanted = to().kind;
    return &from() == &to() || (given == Kind::Integer && wanted == Kind::Real) ||
           (given == Kind::Reference && wanted == Kind::Reference);
}

// Handles only the pairs that IsPassable lets through; the last branch takes for granted that both
// are references.
Value Convert(const Type& from, const void* address, const Type& to)
{
    Value converted(to);
    if (&from == &to) {
        Copy(to, converted.Address(), address);
    } else if (to.kind == Kind::Real) {
        // This write cannot fail, because even the largest 64-bit integer is far below the largest
        // float.
        static_cast<void>(WriteNumber(to, converted.Address(), ReadNumber(from, address)));
    } else {
        // If the target is not of the promised type, the converted reference stays at its default
        // and the call still goes ahead.
        Entity* const target = static_cast<const AnyRef*>(address)->GetEntity();
        if (void* const promised = to.cast(target))
            *static_cast<AnyRef*>(converted.Address()) = {*target, promised};
    }
    return converted;
}

}  // namespace

void Copy(const Type& type, void* to, const void* from)
{
    if (type.assign) {
        type.assign(to, from);
    } else if (type.kind == Kind::Record) {
        for (const Field& field : type.fields)
            Copy(field.type(), field.In(to), field.In(from));
    } else {
        const std::size_t count = type.count(from);
        // Emptying first resets every element and gives a shared pointer a new object, instead of
        // writing into one that others may share. `to` and `from` must therefore be different
        // objects.
        type.resize(to, 0);
        type.resize(to, count);
        for (std::size_t index = 0; index < count; ++index)
            Copy(type.element(), type.at(to, index), type.at(from, index));
    }
}

std::int64_t ReadInteger(const Type& type, const void* address)
{
    return WithIntegerOf(type, [address](auto stored) {
        // Copying bytes lets an enumeration be read as an integer of the same size.
        std::memcpy(&stored, address, sizeof stored);
        return static_cast<std::int64_t>(stored);
    });
}

bool WriteInteger(const Type& type, void* address, std::int64_t number)
{
    return WithIntegerOf(type, [address, number](auto stored) {
        // On failure the target keeps its old value: 300 does not fit an unsigned byte, nor does
        // -1.
        if (!std::in_range<decltype(stored)>(number))
            return false;
        stored = static_cast<decltype(stored)>(number);
        std::memcpy(address, &stored, sizeof stored);
        return true;
    });
}

double ReadNumber(const Type& type, const void* address)
{
    if (type.kind != Kind::Real)
        return static_cast<double>(ReadInteger(type, address));
    return type.size == sizeof(float) ? *static_cast<const float*>(address) : *static_cast<const double*>(address);
}

bool WriteNumber(const Type& type, void* address, double number)
{
    // Anything smaller rounds to a finite float, as the shortest text of the largest float must.
    constexpr double FloatLimit = 0x1.ffffffp127;
    constexpr double IntegerLimit = 0x1p63;
    constexpr double LargestFloat = std::numeric_limits<float>::max();

    if (type.kind != Kind::Real) {
        // The range is tested first because casting a larger double to an integer is undefined;
        // infinity and NaN fail that test too. 3.0 is written as 3, while 2.5 is refused.
        return std::abs(number) < IntegerLimit && std::trunc(number) == number &&
               WriteInteger(type, address, static_cast<std::int64_t>(number));
    }
    if (type.size == sizeof(double)) {
        *static_cast<double*>(address) = number;
        return true;
    }
    // 3.4028235e38 lies just above the largest float and is clamped to it, while 3.5e38 is
    // refused. Infinity and NaN are stored as they are.
    if (std::isfinite(number) && std::abs(number) >= FloatLimit)
        return false;
    *static_cast<float*>(address) =
        static_cast<float>(std::isfinite(number) ? std::clamp(number, -LargestFloat, LargestFloat) : number);
    return true;
}

void Call(const Operation& operation, Entity& self, std::span<const Value> arguments, void* result)
{
    // With more arguments than this, `at` throws std::out_of_range.
    constexpr std::size_t MostParameters = 16;
    std::array<void*, MostParameters> addresses{};
    for (std::size_t index = 0; index < arguments.size(); ++index)
        addresses.at(index) = arguments[index].Address();
    operation.Call(self, addresses.data(), result);
}

bool Accepts(const Operation& operation, std::span<const TypeGetter> types)
{
    // Ranges of different lengths are never equal, so the number of arguments must match as well.
    return std::equal(types.begin(), types.end(), operation.parameters.begin(), operation.parameters.end(), IsPassable);
}

const Operation* FindReceiver(const Type& type, std::string_view name, std::span<const TypeGetter> types)
{
    // The first overload that accepts the arguments wins, even if a later one matches exactly, so
    // the order of the operations counts.
    for (const Operation& operation : type.operations) {
        if (operation.name == name && Accepts(operation, types))
            return &operation;
    }
    return type.FindOperation(name, 0);
}

void Call(const Operation& operation, Entity& self, Arguments arguments)
{
    const auto wanted = operation.parameters;
    const auto isSame = [](TypeGetter left, TypeGetter right) { return &left() == &right(); };
    // An operation without parameters passes this test whatever the arguments are, which is how
    // FindReceiver's fallback gets called.
    if (std::equal(wanted.begin(), wanted.end(), arguments.types.begin(), isSame)) {
        operation.Call(self, arguments.addresses);
        return;
    }
    // Holds the converted copies until the call returns. What the operation changes in them does
    // not reach the caller's arguments.
    std::vector<Value> converted;
    for (std::size_t index = 0; index < wanted.size(); ++index)
        converted.push_back(Convert(arguments.types[index](), arguments.addresses[index], wanted[index]()));
    Call(operation, self, converted);
}

}  // namespace Quorvath::Reflect
