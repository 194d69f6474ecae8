/*
 * Answers lookups in a Type by scanning its lists, and keeps the table of types that can be found
 * by name. Register() fills a map for the names and a vector for the order side by side. Both hold
 * pointers, so a registered type and the text of its name must stay where they are.
 */
#include "platform/reflect/type.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

namespace Quorvath::Reflect {
namespace {

std::vector<const Type*> registered;
std::unordered_map<std::string_view, const Type*> registeredByName;

// The result points into `members` and is good only while that vector is unchanged.
template <class Member, class Test>
const Member* FindIf(const std::vector<Member>& members, Test test)
{
    const auto found = std::find_if(members.begin(), members.end(), test);
    return found == members.end() ? nullptr : &*found;
}

template <class Member>
const Member* FindNamed(const std::vector<Member>& members, std::string_view name)
{
    return FindIf(members, [name](const Member& member) { return member.name == name; });
}

}  // namespace

bool Type::IsA(const Type& other) const
{
    // Compares addresses, not names, so a class must have a single Type object.
    return this == &other || (base && base->IsA(other));
}

const Field* Type::FindField(std::string_view fieldName) const
{
    // From the back, so that a class's own field hides an inherited one.
    const auto found =
        std::find_if(fields.rbegin(), fields.rend(), [&](const Field& field) { return field.name == fieldName; });
    return found == fields.rend() ? nullptr : &*found;
}

const Property* Type::FindProperty(std::string_view propertyName) const
{
    return FindNamed(properties, propertyName);
}

const Operation* Type::FindOperation(std::string_view operationName, std::size_t argumentCount) const
{
    // Overloads are told apart by their number of arguments alone; among those with the same
    // number, the first listed is taken.
    return FindIf(operations, [&](const Operation& operation) {
        return operation.name == operationName && operation.parameters.size() == argumentCount;
    });
}

const Enumerator* Type::FindEnumerator(std::string_view enumeratorName) const
{
    return FindNamed(enumerators, enumeratorName);
}

const Enumerator* Type::FindEnumerator(std::int64_t value) const
{
    // When two enumerators share a value, the one listed first gives the name.
    return FindIf(enumerators, [value](const Enumerator& enumerator) { return enumerator.value == value; });
}

void Register(const Type& type)
{
    // `emplace` keeps an entry that is already there. The same type again therefore changes
    // nothing, and another type of that name throws with both tables as they were.
    const auto [entry, isNew] = registeredByName.emplace(type.name, &type);
    if (isNew)
        registered.push_back(&type);
    else if (entry->second != &type)
        throw std::logic_error(fmt::format("two types are named {}", type.name));
}

const Type* FindType(std::string_view name)
{
    const auto found = registeredByName.find(name);
    return found == registeredByName.end() ? nullptr : found->second;
}

const std::vector<const Type*>& RegisteredTypes()
{
    return registered;
}

}  // namespace Quorvath::Reflect
