#pragma once

#include <vector>

#include "platform/scene/engine.h"

namespace Quorvath {

/// A component's place in its census.
struct CensusSeat {
    std::size_t index = 0;
};

/// The running components of one class, in the order in which they were enabled. They join in OnEnable and leave in
/// OnDisable, which they may do during a visit.
template <class T>
class Census : public Service {
public:
    static void Join(T& member, CensusSeat& seat)
    {
        Census& census = Engine::Get<Census>();
        census.CloseGaps();
        seat.index = census.entries_.size();
        census.entries_.push_back({&member, &seat});
    }

    static void Leave(const CensusSeat& seat)
    {
        Census& census = Engine::Get<Census>();
        census.entries_[seat.index] = {};
        ++census.gapCount_;
    }

    /// Those who join during the visit wait for the next one.
    template <class Call>
    static void Visit(Call&& call)
    {
        Census& census = Engine::Get<Census>();
        census.CloseGaps();
        const Visiting visiting(census.visitCount_);
        for (std::size_t index = 0, count = census.entries_.size(); index < count; ++index) {
            if (T* member = census.entries_[index].member)
                call(*member);
        }
    }

private:
    struct Entry {
        T* member = nullptr;
        CensusSeat* seat = nullptr;
    };

    struct Visiting {
        explicit Visiting(int& visitCount) : count(++visitCount) {}
        ~Visiting() { --count; }
        int& count;
    };

    void CloseGaps()
    {
        if (visitCount_ > 0 || gapCount_ * 2 <= entries_.size())
            return;
        std::erase_if(entries_, [](const Entry& entry) { return !entry.member; });
        for (std::size_t index = 0; index < entries_.size(); ++index)
            entries_[index].seat->index = index;
        gapCount_ = 0;
    }

    std::vector<Entry> entries_;
    std::size_t gapCount_ = 0;
    int visitCount_ = 0;
};

}  // namespace Quorvath
