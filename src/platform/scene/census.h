#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/engine.h"

namespace Quorvath {

template <class T>
class Census;

/// The base of a component class T whose running members `Census<T>` lists. Overrides must call these two.
template <class T>
class Counted : public Component {
public:
    void OnEnable() override { Engine::Get<Census<T>>().Join(*this); }
    void OnDisable() override { Engine::Get<Census<T>>().Leave(*this); }

private:
    friend Census<T>;

    std::size_t seat_ = 0;
};

/// The running components of one class, in the order in which they were enabled.
template <class T>
class Census : public Service {
public:
    /// The scene may change during a visit. Those who join wait for the next one.
    template <class Call>
    static void Visit(Call&& call)
    {
        Census& census = Engine::Get<Census>();
        census.CloseGaps();
        const Visiting visiting(census.visitCount_);
        for (std::size_t seat = 0, count = census.members_.size(); seat < count; ++seat) {
            if (Counted<T>* member = census.members_[seat])
                call(static_cast<T&>(*member));
        }
    }

private:
    friend Counted<T>;

    struct Visiting {
        explicit Visiting(int& visitCount) : count(++visitCount) {}
        ~Visiting() { --count; }
        int& count;
    };

    void Join(Counted<T>& member)
    {
        CloseGaps();
        member.seat_ = members_.size();
        members_.push_back(&member);
    }

    void Leave(const Counted<T>& member)
    {
        members_[member.seat_] = nullptr;
        ++gapCount_;
    }

    void CloseGaps()
    {
        if (visitCount_ > 0 || gapCount_ * 2 <= members_.size())
            return;
        std::erase(members_, nullptr);
        for (std::size_t seat = 0; seat < members_.size(); ++seat)
            members_[seat]->seat_ = seat;
        gapCount_ = 0;
    }

    std::vector<Counted<T>*> members_;
    std::size_t gapCount_ = 0;
    int visitCount_ = 0;
};

}  // namespace Quorvath
