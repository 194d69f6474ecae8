#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace Quorvath {

/// A component's turn among the others: by its type's priority, then by age.
inline std::int64_t TurnOf(const Component& component)
{
    return std::int64_t{component.GetType().priority} * (std::int64_t{1} << 32) + component.Serial();
}

/// The components that one pass visits, in their turn. Joining and leaving take effect between passes, so the scene may
/// change freely during one.
class Roster {
public:
    explicit Roster(Hook hook) : bit_(static_cast<std::uint8_t>(BitOf(hook))) {}

    /// Lists a running component that overrides the hook.
    void Offer(Component& component);
    void NoteStopped(const Component& component) { hasStopped_ |= (component.rosters_ & bit_) != 0; }

    /// Takes in the newcomers and drops whatever has stopped; required before components are freed.
    void Tidy();

    template <void (Component::*Call)()>
    void Run()
    {
        Tidy();
        for (const Member& member : members_) {
            Component& component = *member.component;
            if (component.isRunning_)
                Guarded(component, [&] { (component.*Call)(); });
        }
    }

private:
    struct Member {
        std::int64_t turn;
        Component* component;
    };

    std::vector<Member> members_;
    std::vector<Member> newcomers_;
    std::uint8_t bit_;
    bool hasStopped_ = false;
};

}  // namespace Quorvath
