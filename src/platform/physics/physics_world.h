#pragma once

#include "platform/physics/collider_index.h"
#include "platform/physics/trigger_contacts.h"
#include "platform/scene/engine.h"

namespace Quorvath {

class Dynamics;

/// The physics service. Colliders only note their changes with it; it catches up when it is next asked or stepped.
class PhysicsWorld : public Service {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static PhysicsWorld& Get() { return Engine::Get<PhysicsWorld>(); }

    void NoteMoved(Proxy& proxy);
    /// For any change other than that of the pose.
    void NoteRegrouped(Proxy& proxy);
    void Remove(Proxy& proxy);

    void CatchUp();
    /// The colliders as they now stand.
    const ColliderIndex& Colliders();
    /// Made for the first body that needs it.
    Dynamics& Simulation();

    /// Replaces a list that the service keeps with the solid colliders around a box; it holds until the next call.
    const std::vector<const Proxy*>& SolidsNear(const Bounds& box, const QueryFilter& filter);

    void Run(Pass pass) override;

private:
    void Refresh(Proxy& proxy);
    /// Tells the simulation that a collider is about to go from where it is, or has just arrived.
    void Disturb(const Proxy& proxy);

    ColliderIndex index_;
    TriggerContacts triggers_;
    std::unique_ptr<Dynamics> dynamics_;
    Chain<Proxy, &Proxy::staleLink> stale_;
    std::vector<const Proxy*> solidsNear_;
};

}  // namespace Quorvath
