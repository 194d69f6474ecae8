#pragma once

#include "platform/scene/asset.h"
#include "platform/scene/callbacks.h"
#include "platform/scene/component.h"

namespace Quorvath {

/// An event that lies outside every scene: how a template that is copied at run time reaches the scene's relays.
class Signal : public Asset {
public:
    Callbacks<> raised;

    void Raise() const { raised.Fire(); }
};

/// A callback list that other bindings fire, so that content says a sequence of steps once.
class Relay : public Component {
public:
    Callbacks<> steps;
    /// These fire it as well.
    Ref<Signal> signal;
    bool firesOnEnable = false;

    /// Does nothing while the component is disabled, but works on an inactive object.
    void Fire();
    /// Only the latest request takes effect. With 0 it fires in the next frame.
    void FireAfter(float seconds);
    /// Drops a request that is still waiting.
    void Cancel();

    void OnCreate() override;
    void OnEnable() override;
};

/// Tells bindings of what comes into the trigger on its object, and what leaves it. Other triggers do not count.
class TriggerRelay : public Component {
public:
    /// Left empty, any tag will do.
    std::string tag;
    Callbacks<> onEnter;
    Callbacks<> onExit;

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    bool Counts(const Collider& other) const;
};

}  // namespace Quorvath
