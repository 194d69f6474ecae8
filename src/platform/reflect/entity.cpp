#include "platform/reflect/entity.h"

#include <utility>

#include "platform/core/log.h"

namespace Quorvath {
namespace {

std::uint32_t firstFreeSlot = 0;
std::uint32_t lastGeneration = 0;

}  // namespace

// Slot 0 is never handed out. Generations go on across launches, so a static reference cannot come back to life.
std::vector<Entity::Seat> Entity::seats_(1);

Entity::~Entity()
{
    Retire();
}

void Entity::Enlist(const Reflect::Type& type)
{
    if (firstFreeSlot == 0) {
        slot_ = static_cast<std::uint32_t>(seats_.size());
        seats_.emplace_back();
    } else {
        slot_ = std::exchange(firstFreeSlot, seats_[firstFreeSlot].nextFree);
    }
    type_ = &type;
    generation_ = ++lastGeneration;
    seats_[slot_] = {this, generation_, 0};
}

void Entity::Retire()
{
    if (slot_ == 0)
        return;
    seats_[slot_] = {nullptr, 0, firstFreeSlot};
    firstFreeSlot = std::exchange(slot_, 0);
}

void ReportFault(const Entity& entity, const char* cause)
{
    Log::ErrorOnce("{}: {}", entity.Label(), cause);
}

}  // namespace Quorvath
