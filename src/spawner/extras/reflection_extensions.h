#pragma once

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/reflect/entity.h"
#include "platform/reflect/type_of.h"
#include "platform/reflect/value.h"

namespace Quorvath {

/// Reads and writes the reflected fields of an object or component, and calls its reflected operations, by name.
class ReflectionExtensions {
public:
    /// The operation's result; none when there is no operation of that name for these arguments, or it returns
    /// nothing.
    static std::optional<Reflect::Value> CallMethod(Entity& o, std::string_view methodName,
                                                    const std::vector<Reflect::Value>& args);

    /// The field's value; none when there is no such field or it holds no reference. A field of another type is a
    /// type error.
    template <class T>
    static std::optional<T> GetFieldValue(Entity& obj, std::string_view name)
    {
        T* const field = FieldOf<T>(obj, name);
        if (!field)
            return std::nullopt;
        if constexpr (std::derived_from<T, AnyRef>) {
            if (!*field)
                return std::nullopt;
        }
        return *field;
    }

    /// Sets the field when there is one; otherwise does nothing. A field of another type is a type error.
    template <class T>
    static void SetFieldValue(Entity& obj, std::string_view name, const T& value)
    {
        if (T* const field = FieldOf<T>(obj, name))
            *field = value;
    }

private:
    /// Null when the entity has no field of that name; throws when the field is not a T.
    template <class T>
    static T* FieldOf(Entity& entity, std::string_view name)
    {
        const Reflect::Field* field = entity.GetType().FindField(name);
        if (!field)
            return nullptr;
        if (&field->type() != &Reflect::TypeOf<T>())
            throw GameError(fmt::format("the field {} of {} holds {}, not {}", name, entity.GetType().name,
                                        field->type().name, Reflect::TypeOf<T>().name));
        return static_cast<T*>(field->In(entity.Address()));
    }
};

}  // namespace Quorvath
