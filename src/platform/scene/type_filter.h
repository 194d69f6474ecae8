#pragma once

#include <cstdint>
#include <vector>

#include "platform/reflect/ref.h"
#include "platform/reflect/type.h"

namespace Quorvath {

/// Tells whether a component is of some class or interface, paying for the cast once for each class it meets.
class TypeFilter {
public:
    template <class T>
    static TypeFilter& For()
    {
        static TypeFilter filter([](Entity* entity) -> void* { return dynamic_cast<T*>(entity); });
        return filter;
    }

    /// A reference to the entity as the filter's type; empty when it is not one.
    AnyRef Match(Entity& entity)
    {
        const std::size_t index = entity.GetType().index;
        if (index >= offsets_.size() || offsets_[index] == Unknown)
            Learn(entity);
        return offsets_[index] == NoMatch ? AnyRef()
                                          : AnyRef(entity, reinterpret_cast<std::byte*>(&entity) + offsets_[index]);
    }

    /// The indices below `typeCount` of the classes that match or have not been met yet.
    const std::vector<std::size_t>& Candidates(std::size_t typeCount);

private:
    static constexpr std::int32_t Unknown = INT32_MIN;
    static constexpr std::int32_t NoMatch = INT32_MAX;

    explicit TypeFilter(void* (*cast)(Entity*)) : cast_(cast) {}

    void Learn(Entity& entity);

    void* (*cast_)(Entity*);
    std::vector<std::int32_t> offsets_;
    std::vector<std::size_t> candidates_;
    std::size_t listedTypeCount_ = 0;
};

/// Appends the matches of a search to a list of references, whatever their type.
class Matches {
public:
    template <class T>
    explicit Matches(std::vector<Ref<T>>& list)
        : list_(&list), add_([](void* to, const AnyRef& match) {
              static_cast<std::vector<Ref<T>>*>(to)->push_back(Ref<T>::Unchecked(match));
          })
    {}

    void Add(const AnyRef& match) const { add_(list_, match); }

private:
    void* list_;
    void (*add_)(void*, const AnyRef&);
};

}  // namespace Quorvath
