/*
 * Keeps components sorted by turn while letting them join or stop in the middle of a pass. Offer
 * parks a newcomer beside the list, and Tidy, which Run calls before its loop, merges the parked
 * ones and drops the stopped.
 */
#include "platform/scene/roster.h"

#include <algorithm>

namespace Quorvath {

void Roster::Offer(Component& component)
{
    if (!(component.GetType().hooks & bit_) || (component.rosters_ & bit_))
        return;
    component.rosters_ |= bit_;
    newcomers_.push_back({TurnOf(component), &component});
}

void Roster::Tidy()
{
    if (!newcomers_.empty()) {
        std::sort(newcomers_.begin(), newcomers_.end(), [](Member a, Member b) { return a.turn < b.turn; });
        // Merged from the back, which needs no second buffer.
        std::size_t old = members_.size();
        members_.resize(old + newcomers_.size());
        // With turns 1 and 5 listed and 3 new, slot 2 takes 5, slot 1 takes 3, and 1 is already in
        // place.
        while (!newcomers_.empty()) {
            Member& last = members_[old + newcomers_.size() - 1];
            if (old > 0 && members_[old - 1].turn > newcomers_.back().turn) {
                last = members_[--old];
            } else {
                last = newcomers_.back();
                newcomers_.pop_back();
            }
        }
    }
    if (std::exchange(hasStopped_, false)) {
        std::erase_if(members_, [this](const Member& member) {
            // Without its bit, Offer can list the component again. One that stopped but runs again
            // by now keeps both bit and place.
            if (!member.component->isRunning_)
                member.component->rosters_ &= static_cast<std::uint8_t>(~bit_);
            return !member.component->isRunning_;
        });
    }
}

}  // namespace Quorvath
