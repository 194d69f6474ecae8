/*
 * Finds a reflected operation by its name and exact argument types, calls it and hands back its
 * result.
 */
#include "spawner/extras/reflection_extensions.h"

#include <algorithm>

namespace Quorvath {

std::optional<Reflect::Value> ReflectionExtensions::CallMethod(Entity& o, std::string_view methodName,
                                                               const std::vector<Reflect::Value>& args)
{
    const auto& operations = o.GetType().operations;
    // Only an operation that takes exactly these types: a looser match would convert the caller's values silently.
    const auto found = std::find_if(operations.begin(), operations.end(), [&](const Reflect::Operation& operation) {
        // The counts are compared first because std::equal reads one parameter for each argument.
        // Types match by identity, so an int argument does not find an operation that takes a
        // float.
        return operation.name == methodName && operation.parameters.size() == args.size() &&
               std::equal(
                   args.begin(), args.end(), operation.parameters.begin(),
                   [](const Reflect::Value& arg, Reflect::TypeGetter type) { return &arg.GetType() == &type(); });
    });
    if (found == operations.end())
        return std::nullopt;
    if (!found->result) {
        Reflect::Call(*found, o, args);
        return std::nullopt;
    }
    // The value is made with the operation's result type beforehand, to give the call a place to
    // write to.
    Reflect::Value result(found->result());
    Reflect::Call(*found, o, args, result.Address());
    return result;
}

}  // namespace Quorvath
