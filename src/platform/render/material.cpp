/*
 * Reads and writes a material's properties by name. FindFloat and FindColor map four names to
 * members and look up all others in the lists. Getters pass the place they find to ValueAt and
 * setters pass it to Store, so both agree on where a property lives.
 */
#include "platform/render/material.h"

#include "platform/core/lists.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

// The pointer leads into the vector, so it holds only until an entry is added or removed.
template <class Entries>
auto* FindValue(Entries& entries, std::string_view name)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [name](auto& entry) { return entry.name == name; });
    return found == entries.end() ? nullptr : &found->value;
}

// Self may be const or not, so the getters and the setters share one lookup.
template <class Self>
auto* FindFloat(Self& material, std::string_view name)
{
    return name == "_DissolveAmount" ? &material.dissolve
           : name == "_Cutoff"       ? &material.cutoff
                                     : FindValue(material.floats, name);
}

template <class Self>
auto* FindColor(Self& material, std::string_view name)
{
    return name == "_Color"           ? &material.color
           : name == "_EmissionColor" ? &material.emission
                                      : FindValue(material.colors, name);
}

template <class T>
T ValueAt(const T* place)
{
    return place ? *place : T();
}

// `place` must come from a search of the same `entries` for the same name; that is what keeps
// names from appearing twice.
template <class T>
void Store(T* place, std::vector<MaterialEntry<T>>& entries, std::string_view name, T value)
{
    if (place)
        *place = std::move(value);
    else
        entries.push_back({std::string(name), std::move(value)});
}

}  // namespace

REFLECT(MaterialEntry<float>, AS_TUPLE, FIELDS(name, value));
REFLECT(MaterialEntry<Color>, AS_TUPLE, FIELDS(name, value));
REFLECT(MaterialEntry<std::string>, AS_TUPLE, FIELDS(name, value));
REFLECT(Material, FIELDS(shader, color, emission, dissolve, cutoff, renderQueue, floats, colors, tags, keywords),
        OPERATIONS(HasProperty, GetFloat, GetInt, GetColor, SetFloat, SetInt, SetColor, HasKeyword, SetKeyword, GetTag,
                   SetTag));

bool Material::HasProperty(std::string_view property) const
{
    // Floats and colours are separate lists, so one name can stand in both with unrelated values.
    return FindFloat(*this, property) || FindColor(*this, property);
}

float Material::GetFloat(std::string_view property) const
{
    return ValueAt(FindFloat(*this, property));
}

int Material::GetInt(std::string_view property) const
{
    return RoundToInt(GetFloat(property));
}

Color Material::GetColor(std::string_view property) const
{
    return ValueAt(FindColor(*this, property));
}

void Material::SetFloat(std::string_view property, float value)
{
    Store(FindFloat(*this, property), floats, property, value);
}

void Material::SetInt(std::string_view property, int value)
{
    // A float holds every whole number only up to 2^24: 16,777,217 is stored as 16,777,216.
    SetFloat(property, static_cast<float>(value));
}

void Material::SetColor(std::string_view property, Color value)
{
    Store(FindColor(*this, property), colors, property, value);
}

bool Material::HasKeyword(std::string_view keyword) const
{
    return Contains(keywords, keyword);
}

void Material::SetKeyword(std::string_view keyword, bool isOn)
{
    // A keyword is added only when it is absent, so removing one occurrence undoes that.
    if (!isOn)
        RemoveFirst(keywords, keyword);
    else if (!HasKeyword(keyword))
        keywords.emplace_back(keyword);
}

std::string Material::GetTag(std::string_view tag) const
{
    return ValueAt(FindValue(tags, tag));
}

void Material::SetTag(std::string_view tag, std::string_view value)
{
    // An empty value stays in the list as an entry, which GetTag reads just like a missing tag.
    Store(FindValue(tags, tag), tags, tag, std::string(value));
}

void Material::CopyFrom(const Material& other)
{
    std::string ownName = std::move(name);
    // Only reflected fields are copied, so a new member must join the REFLECT list to come along.
    // The name is set aside meanwhile and survives in any case.
    Reflect::Copy(Reflect::TypeOf<Material>(), this, &other);
    name = std::move(ownName);
}

}  // namespace Quorvath
