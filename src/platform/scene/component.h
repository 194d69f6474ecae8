#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/error.h"
#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/asset.h"
#include "platform/scene/callbacks.h"
#include "platform/scene/find.h"
#include "platform/scene/object.h"
#include "platform/scene/routine.h"

namespace Quorvath {

class Collider;
struct Collision;

/// A piece of behaviour or data on an object. Every subclass has a REFLECT list in its .cpp file.
class Component : public Entity {
public:
    using ReflectedRoot = Component;

    Object& Owner() const { return *owner_; }
    std::string Label() const override;

    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return isRunning_; }

    /// Runs a routine up to its first wait. It ends when the object is deactivated, so on an inactive object it gets no
    /// further than that.
    void Start(std::string_view name, Routine routine);
    /// Stops every routine of that name.
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    /// Stops the routines of that name, then starts this one.
    void Restart(std::string_view name, Routine routine);
    bool HasRoutine(std::string_view name) const;

    /// Calls a reflected operation without arguments after scaled seconds, even while the object is inactive.
    void CallLater(std::string_view operation, float delay);
    void CallRepeatedly(std::string_view operation, float delay, float period);
    void CancelCall(std::string_view operation);
    void CancelAllCalls();

    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after an OnCreate. References to everything that goes with it still hold.
    virtual void OnDestroy() {}

    // The rest reach only running components, and only those that override them.

    /// Once, at the beginning of the first frame in which it runs.
    virtual void OnStart() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    /// Each frame while the engine shows the designers' markers.
    virtual void OnDrawMarkers() {}

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision& /*collision*/) {}
    virtual void OnInverseKinematics(int /*layer*/) {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

    // For the engine's own components, which may only take a note here: the scene is in mid-change.

    /// The world pose changed. It comes again only after that pose has been read.
    virtual void OnMoved() {}
    /// The object's layer changed, or its parent, or the parent of an object above it.
    virtual void OnRegrouped() {}

    /// The hooks that T overrides. An override that is not public cannot be named from here, which gives it away too.
    template <class T>
    static constexpr std::uint32_t HooksOf()
    {
#define QUORVATH_HOOK(Name)                                                                          \
    (requires { requires std::same_as<decltype(&T::On##Name), decltype(&Component::On##Name)>; } ? 0 \
                                                                                                 : BitOf(Hook::Name))
        return QUORVATH_HOOK(PhysicsStep) | QUORVATH_HOOK(Frame) | QUORVATH_HOOK(LateFrame) |
               QUORVATH_HOOK(DrawMarkers) | QUORVATH_HOOK(Start) | QUORVATH_HOOK(TriggerEnter) |
               QUORVATH_HOOK(TriggerStay) | QUORVATH_HOOK(TriggerExit) | QUORVATH_HOOK(CollisionEnter) |
               QUORVATH_HOOK(InverseKinematics) | QUORVATH_HOOK(BecameVisible) | QUORVATH_HOOK(BecameInvisible) |
               QUORVATH_HOOK(Moved) | QUORVATH_HOOK(Regrouped);
#undef QUORVATH_HOOK
    }

private:
    friend Reflection<Component>;
    friend class Roster;
    friend class Scheduler;
    friend class Stage;

    bool enabled_ = true;
    bool isCreated_ = false;
    bool isRunning_ = false;
    bool isStarted_ = false;
    bool isFinished_ = false;
    /// The rosters that list it, one bit each.
    std::uint8_t rosters_ = 0;
    Object* owner_ = nullptr;
    Task* tasks_ = nullptr;
    ChainLink<Component> typeLink_;
};

}  // namespace Quorvath
