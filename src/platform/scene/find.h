#pragma once

#include "platform/scene/object.h"

// Searches of the scene. All are indexed and cheap enough for every frame; only those that return a list allocate.
namespace Quorvath {

/// The first active object with that name or tag; with `Inactive::Include`, the first with that name.
Ref<Object> FindByName(std::string_view name, Inactive inactive = Inactive::Skip);
Ref<Object> FindByTag(std::string_view tag);
std::vector<Ref<Object>> FindAllByTag(std::string_view tag);

/// The object at "/Root/Child", active or not.
Ref<Object> FindByPath(std::string_view path);

/// The objects of the scene that have no parent.
std::vector<Object*> SceneRoots();

Object* FirstNamed(std::span<Object* const> objects, std::string_view name);

/// Follows a path from an object, or from among `roots` when it begins with "/" or climbs past the top.
Object* FollowPath(Object* from, std::string_view path, std::span<Object* const> roots);

/// Returns the oldest match, unless `all` is there to take every one.
AnyRef SearchScene(TypeFilter& filter, Inactive inactive, const Matches* all);

/// The oldest component of that class or interface, enabled or not.
template <class T>
Ref<T> Find(Inactive inactive = Inactive::Skip)
{
    return Ref<T>::Unchecked(SearchScene(TypeFilter::For<T>(), inactive, nullptr));
}

/// Every component of that class or interface, oldest first.
template <class T>
std::vector<Ref<T>> FindAll(Inactive inactive = Inactive::Skip)
{
    std::vector<Ref<T>> list;
    const Matches matches(list);
    SearchScene(TypeFilter::For<T>(), inactive, &matches);
    std::sort(list.begin(), list.end());
    return list;
}

}  // namespace Quorvath
