/*
 * Holds the parts of references that need no template: cutting a type's name out of a function
 * signature, and leading references from originals to copies. Pair() links an original to its
 * copy, and the links stand until the Twinning ends.
 */
#include "platform/reflect/ref.h"

#include <fmt/core.h>

#include "platform/core/error.h"
#include "platform/reflect/value.h"

namespace Quorvath {

std::string_view TypeNameIn(std::string_view signature)
{
    constexpr std::string_view Marker = "T = ";
    // From "[T = Quorvath::Lamp]" this leaves "Lamp". Template arguments are cut off before the
    // last colon is sought, so colons inside them do not count.
    signature.remove_prefix(signature.find(Marker) + Marker.size());
    signature = signature.substr(0, signature.find_first_of(";]<"));
    return signature.substr(signature.rfind(':') + 1);
}

void AnyRef::FollowTwin()
{
    Entity* const target = GetEntity();
    if (!target || !target->twin_)
        return;
    // Twins have the same class, so the promised type lies at the same distance within both.
    const std::ptrdiff_t offset = static_cast<std::byte*>(address_) - reinterpret_cast<std::byte*>(target);
    *this = {*target->twin_, reinterpret_cast<std::byte*>(target->twin_) + offset};
}

void AnyRef::ThrowEmpty(std::string_view type)
{
    throw GameError(fmt::format("an empty reference to {} was used", type));
}

// Shared by all Twinning objects, so only one should live at a time: the first to end unlinks
// every pair.
std::vector<Entity*> Twinning::originals_;

Twinning::~Twinning()
{
    // Writes to each original, so they must outlive the Twinning.
    for (Entity* original : originals_)
        original->twin_ = nullptr;
    originals_.clear();
}

void Twinning::Pair(Entity& original, Entity& copy)
{
    original.twin_ = &copy;
    originals_.push_back(&original);
}

void Twinning::CopyFields() const
{
    for (Entity* original : originals_)
        Reflect::Copy(original->GetType(), original->twin_->Address(), original->Address());
}

}  // namespace Quorvath
