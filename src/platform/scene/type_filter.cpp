/*
 * Remembers, by type index, the byte offset at which one cast finds its target, so that later
 * matches need only a table lookup, and lists the types still worth searching.
 */
#include "platform/scene/type_filter.h"

namespace Quorvath {

const std::vector<std::size_t>& TypeFilter::Candidates(std::size_t typeCount)
{
    if (listedTypeCount_ != typeCount) {
        listedTypeCount_ = typeCount;
        candidates_.clear();
        for (std::size_t index = 0; index < typeCount; ++index) {
            if (index >= offsets_.size() || offsets_[index] != NoMatch)
                candidates_.push_back(index);
        }
    }
    return candidates_;
}

void TypeFilter::Learn(Entity& entity)
{
    const std::size_t index = entity.GetType().index;
    if (index >= offsets_.size())
        offsets_.resize(index + 1, Unknown);
    const auto* match = static_cast<std::byte*>(cast_(&entity));
    offsets_[index] = match ? static_cast<std::int32_t>(match - reinterpret_cast<std::byte*>(&entity)) : NoMatch;
    // Forces the next Candidates call to rebuild its list, which may still hold this type.
    listedTypeCount_ = SIZE_MAX;
}

}  // namespace Quorvath
