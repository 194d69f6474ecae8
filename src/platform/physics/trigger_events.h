#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

/// Lets content answer the trigger contacts of its object. Each event passes the other object.
class TriggerEvents : public Component {
public:
    /// When there are any, the other object needs one of them.
    std::vector<std::string> tags;
    Callbacks<Ref<Object>> onEnter;
    Callbacks<Ref<Object>> onExit;

    void OnTriggerEnter(Collider& other) override { Announce(onEnter, other); }
    void OnTriggerExit(Collider& other) override { Announce(onExit, other); }

private:
    void Announce(const Callbacks<Ref<Object>>& event, const Collider& other) const;
};

}  // namespace Quorvath
