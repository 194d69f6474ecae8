/*
 * Gathers what a REFLECT list says into a Type. Finish() merges in the base's members and moves
 * the result out, so it comes last and once.
 */
#include "platform/reflect/reflect.h"

namespace Quorvath::Reflect {

std::string_view PlainName(std::string_view name)
{
    // Without a colon, `rfind` gives `npos`, and adding 1 wraps to 0, so nothing is cut.
    name.remove_prefix(name.rfind(':') + 1);
    if (name.ends_with('_'))
        name.remove_suffix(1);
    return name;
}

void Builder::SetBase(const Type& base, std::ptrdiff_t offset)
{
    type_.base = &base;
    baseOffset_ = offset;
}

void Builder::AddFields(std::initializer_list<Field> fields)
{
    for (const Field& field : fields)
        type_.fields.emplace_back(field).name = PlainName(field.name);
}

void Builder::AddOperations(std::initializer_list<Operation> operations)
{
    for (const Operation& operation : operations)
        type_.operations.emplace_back(operation).name = PlainName(operation.name);
}

void Builder::AddProperty(const Property& property)
{
    type_.properties.push_back(property);
}

Type Builder::Finish()
{
    static std::size_t entityTypeCount = 0;
    if (type_.createEntity)
        type_.index = entityTypeCount++;

    // The base is itself finished and lists its ancestors' members already, so one merge is
    // enough.
    if (const Type* base = type_.base) {
        type_.fields.insert(type_.fields.begin(), base->fields.begin(), base->fields.end());
        // Inherited offsets count from the start of the base: with the base at 8, a field at 16
        // moves to 24.
        for (Field& inherited : std::span(type_.fields).first(base->fields.size()))
            inherited.offset += baseOffset_;
        // Inherited ones go last because lookups take the first match, which lets a class's own
        // hide them.
        type_.operations.insert(type_.operations.end(), base->operations.begin(), base->operations.end());
        type_.properties.insert(type_.properties.end(), base->properties.begin(), base->properties.end());
    }
    // The optional tells PRIORITY(0), which overrides the base's priority, from none given.
    type_.priority = priority_.value_or(type_.base ? type_.base->priority : 0);
    return std::move(type_);
}

}  // namespace Quorvath::Reflect
