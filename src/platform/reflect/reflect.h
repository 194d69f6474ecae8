#pragma once

#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/reflect/type_of.h"

/// Lists a class's fields and operations, once, in its .cpp file and in the namespace Quorvath:
///
///     REFLECT(Lamp, BASE(Prop), PRIORITY(-10), FIELDS(light, lit), OPERATIONS(Switch), OVERLOAD(Dim, float));
///
/// A trailing underscore is no part of a reflected name.
#define REFLECT(Class, ...)                                                 \
    template <>                                                             \
    struct Reflection<Class> {                                              \
        using Self = Class;                                                 \
        static Reflect::Type Build()                                        \
        {                                                                   \
            Reflect::Builder builder(Reflect::RecordType<Self>(#Class));    \
            Reflect::InheritRoot<Self>(builder) __VA_OPT__(, ) __VA_ARGS__; \
            return builder.Finish();                                        \
        }                                                                   \
    };                                                                      \
    REFLECT_DESCRIBE(Class)

/// The reflected class that this one derives from. `Component` and `Asset` need not be named.
#define BASE(Base) Reflect::Inherit<Self, Base>(builder)

/// Components with a lower priority are created, started and updated first. The default is the base's, or 0.
#define PRIORITY(value) builder.SetPriority(value)

#define FIELDS(...) builder.AddFields({REFLECT_EACH(REFLECT_FIELD, __VA_ARGS__)})

/// Member functions, static or not. One that returns a `Routine` is started under its name when it is called.
#define OPERATIONS(...) builder.AddOperations({REFLECT_EACH(REFLECT_OPERATION, __VA_ARGS__)})

/// One way to call a function that is overloaded or has default arguments, given by its parameter types.
#define OVERLOAD(Name, ...)                                                    \
    builder.AddOperations({Reflect::Overload<Self __VA_OPT__(, ) __VA_ARGS__>( \
        #Name, [](Self& self, auto&... arguments) -> decltype(auto) { return self.Name(arguments...); })})

/// A value behind a getter and a setter. Beside a field of the same name, it serves writes to a running game while
/// loading and copying use the field.
#define PROPERTY(name, Getter, Setter) \
    builder.AddProperty(               \
        {#name, Reflect::Bind<Self>(#Getter, &Self::Getter), Reflect::Bind<Self>(#Setter, &Self::Setter)})

/// Content writes this record as a sequence of its fields.
#define AS_TUPLE builder.MakeTuple()

/// Lists the values of an enumeration, which content gives by name.
#define REFLECT_ENUM(Enumeration, ...)                                                                            \
    template <>                                                                                                   \
    struct Reflection<Enumeration> {                                                                              \
        using Self = Enumeration;                                                                                 \
        static Reflect::Type Build()                                                                              \
        {                                                                                                         \
            return Reflect::EnumerationType<Self>(#Enumeration, {REFLECT_EACH(REFLECT_ENUMERATOR, __VA_ARGS__)}); \
        }                                                                                                         \
    };                                                                                                            \
    REFLECT_DESCRIBE(Enumeration)

#define REFLECT_DESCRIBE(T)                                       \
    const Reflect::Type& Describe(Reflected<T>)                   \
    {                                                             \
        static const Reflect::Type type = Reflection<T>::Build(); \
        return type;                                              \
    }                                                             \
    static_assert(true)

#define REFLECT_FIELD(name) {#name, offsetof(Self, name), &Reflect::TypeOf<decltype(Self::name)>},
#define REFLECT_OPERATION(name) Reflect::Bind<Self>(#name, &Self::name),
#define REFLECT_ENUMERATOR(name) {#name, static_cast<std::int64_t>(Self::name)},

// Applies a macro to each of up to 256 names.
#define REFLECT_EACH(macro, ...) REFLECT_SCAN64(REFLECT_SCAN64(REFLECT_SCAN64(REFLECT_NEXT(macro, __VA_ARGS__))))
#define REFLECT_NEXT(macro, name, ...) macro(name) __VA_OPT__(REFLECT_LATER REFLECT_PARENTHESES(macro, __VA_ARGS__))
#define REFLECT_LATER() REFLECT_NEXT
#define REFLECT_PARENTHESES ()
#define REFLECT_SCAN64(...) REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(REFLECT_SCAN16(__VA_ARGS__))))
#define REFLECT_SCAN16(...) REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(REFLECT_SCAN4(__VA_ARGS__))))
#define REFLECT_SCAN4(...) REFLECT_SCAN(REFLECT_SCAN(REFLECT_SCAN(REFLECT_SCAN(__VA_ARGS__))))
#define REFLECT_SCAN(...) __VA_ARGS__

namespace Quorvath::Reflect {

/// Collects what a REFLECT list says.
class Builder {
public:
    explicit Builder(Type type) : type_(std::move(type)) {}

    void SetBase(const Type& base, std::ptrdiff_t offset);
    void SetPriority(int priority) { priority_ = priority; }
    void MakeTuple() { type_.isTuple = true; }
    void AddFields(std::initializer_list<Field> fields);
    void AddOperations(std::initializer_list<Operation> operations);
    void AddProperty(const Property& property);
    Type Finish();

private:
    Type type_;
    std::ptrdiff_t baseOffset_ = 0;
    std::optional<int> priority_;
};

/// A name as content writes it: without scopes or a trailing underscore.
std::string_view PlainName(std::string_view name);

template <class T>
Type RecordType(std::string_view name)
{
    Type type = BasicType<T>(Kind::Record, PlainName(name));
    if constexpr (std::derived_from<T, Entity> && std::is_default_constructible_v<T>)
        type.createEntity = []() -> Entity* { return new T(); };
    if constexpr (requires(T & record) { record.AfterLoad(); })
        type.afterLoad = [](void* record) { static_cast<T*>(record)->AfterLoad(); };
    if constexpr (requires { T::OnLaunch(); })
        type.onLaunch = &T::OnLaunch;
    if constexpr (requires { T::template HooksOf<T>(); })
        type.hooks = T::template HooksOf<T>();
    return type;
}

template <class T>
Type EnumerationType(std::string_view name, std::initializer_list<Enumerator> enumerators)
{
    Type type = PlainType<T>(Kind::Enumeration, PlainName(name));
    type.isSigned = std::is_signed_v<std::underlying_type_t<T>>;
    for (const Enumerator& enumerator : enumerators)
        type.enumerators.push_back({PlainName(enumerator.name), enumerator.value});
    return type;
}

template <class T, class Base>
void Inherit(Builder& builder)
{
    alignas(T) static std::byte room[sizeof(T)];
    builder.SetBase(TypeOf<Base>(),
                    reinterpret_cast<std::byte*>(static_cast<Base*>(reinterpret_cast<T*>(room))) - room);
}

template <class T>
void InheritRoot(Builder& builder)
{
    if constexpr (requires { requires !std::same_as<T, typename T::ReflectedRoot>; })
        Inherit<T, typename T::ReflectedRoot>(builder);
}

/// A view of a text is passed and returned as the text itself.
template <class T>
using Stored =
    std::conditional_t<std::same_as<std::remove_cvref_t<T>, std::string_view>, std::string, std::remove_cvref_t<T>>;

/// Calls `Function` with arguments whose types are known only at run time. One copy serves each signature of a class.
template <class Self, class Function, class Result, class... Args>
class Caller {
public:
    static Operation Describe(std::string_view name, Function function)
    {
        Operation operation{name, TypesOf<Stored<Args>...>, nullptr, &Invoke};
        if constexpr (!std::is_void_v<Result> && !IsRoutine)
            operation.result = &TypeOf<Stored<Result>>;
        if constexpr (!std::is_empty_v<Function>)
            std::memcpy(operation.function.data(), &function, sizeof function);
        return operation;
    }

private:
    static constexpr bool IsRoutine = requires { typename Result::promise_type; };

    static void Invoke(const Operation& operation, Entity& entity, void* const* arguments, void* result)
    {
        Self& self = static_cast<Self&>(entity);
        Function function{};
        if constexpr (!std::is_empty_v<Function>)
            std::memcpy(&function, operation.function.data(), sizeof function);

        constexpr std::index_sequence_for<Args...> Indices;
        if constexpr (std::is_void_v<Result>)
            Apply(function, self, arguments, Indices);
        else if constexpr (IsRoutine)
            self.Self::ReflectedRoot::Start(operation.name, Apply(function, self, arguments, Indices));
        else if (result)
            *static_cast<Stored<Result>*>(result) = Apply(function, self, arguments, Indices);
        else
            static_cast<void>(Apply(function, self, arguments, Indices));
    }

    template <std::size_t... Index>
    static Result Apply(Function function, [[maybe_unused]] Self& self, [[maybe_unused]] void* const* arguments,
                        std::index_sequence<Index...>)
    {
        if constexpr (std::is_member_function_pointer_v<Function>)
            return (self.*function)(*static_cast<Stored<Args>*>(arguments[Index])...);
        else if constexpr (std::is_pointer_v<Function>)
            return function(*static_cast<Stored<Args>*>(arguments[Index])...);
        else
            return function(self, *static_cast<Stored<Args>*>(arguments[Index])...);
    }
};

template <class Self, class Class, class Result, class... Args>
Operation Bind(std::string_view name, Result (Class::*function)(Args...))
{
    return Caller<Self, decltype(function), Result, Args...>::Describe(name, function);
}

template <class Self, class Class, class Result, class... Args>
Operation Bind(std::string_view name, Result (Class::*function)(Args...) const)
{
    return Caller<Self, decltype(function), Result, Args...>::Describe(name, function);
}

template <class Self, class Result, class... Args>
Operation Bind(std::string_view name, Result (*function)(Args...))
{
    return Caller<Self, decltype(function), Result, Args...>::Describe(name, function);
}

template <class Self, class... Args, class Lambda>
Operation Overload(std::string_view name, Lambda lambda)
{
    return Caller<Self, Lambda, std::invoke_result_t<Lambda, Self&, Stored<Args>&...>, Args...>::Describe(name, lambda);
}

}  // namespace Quorvath::Reflect
