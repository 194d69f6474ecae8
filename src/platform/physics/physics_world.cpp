/*
 * Keeps the index of colliders, the trigger contacts and the simulation in step with colliders
 * that change. Changes only queue a proxy; CatchUp empties the queue through Refresh before a
 * query or a step uses the index. The simulation is created on first demand, so the other methods
 * check for it.
 */
#include "platform/physics/physics_world.h"

#include "platform/physics/dynamics.h"

namespace Quorvath {
namespace {

bool HasSize(const Bounds& bounds)
{
    return IsFinite(bounds.center) && IsFinite(bounds.size) && bounds.size != Vec3();
}

Group GroupOf(const Proxy& proxy, bool hasMoved)
{
    // The order matters: a trigger on a simulated body stays a trigger and never becomes a solid
    // part of it, and a terrain there counts as moving.
    if (proxy.collider.IsFlat())
        return Group::Flat;
    if (proxy.isTrigger)
        return Group::Trigger;
    if (proxy.body && proxy.body->Simulated() && !proxy.shape.terrain)
        return Group::Simulated;
    return hasMoved || proxy.body ? Group::Moving : Group::Standing;
}

void SetCarrier(Proxy& proxy, SimulatedBody* carrier)
{
    if (proxy.carrier && proxy.carrier != carrier)
        proxy.carrier->RemovePart(proxy);
    if (carrier)
        carrier->PlacePart(proxy);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : Service({Pass::Interface, Pass::Physics}) {}

// Defined here because Dynamics is incomplete in the header. Dynamics goes before the index it
// refers to, as members are destroyed in reverse order.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::NoteMoved(Proxy& proxy)
{
    // The flag keeps a proxy from being queued twice, however often it changes between refreshes.
    if (!std::exchange(proxy.isStale, true))
        stale_.Append(proxy);
}

void PhysicsWorld::NoteRegrouped(Proxy& proxy)
{
    proxy.isRegrouped = true;
    NoteMoved(proxy);
}

void PhysicsWorld::Remove(Proxy& proxy)
{
    if (std::exchange(proxy.isStale, false))
        stale_.Remove(proxy);
    // Must come before the index lets go, as it needs the leaf and the group.
    Disturb(proxy);
    if (dynamics_)
        dynamics_->Dismiss(proxy);
    SetCarrier(proxy, nullptr);
    triggers_.Forget(proxy);
    index_.Remove(proxy);
}

void PhysicsWorld::CatchUp()
{
    if (!stale_.First())
        return;
    while (Proxy* proxy = stale_.First()) {
        stale_.Remove(*proxy);
        // Cleared before the refresh, so that a change noted meanwhile queues the proxy again.
        proxy->isStale = false;
        Refresh(*proxy);
    }
    index_.Balance();
}

const ColliderIndex& PhysicsWorld::Colliders()
{
    CatchUp();
    return index_;
}

Dynamics& PhysicsWorld::Simulation()
{
    if (!dynamics_)
        dynamics_ = std::make_unique<Dynamics>(index_);
    return *dynamics_;
}

const std::vector<const Proxy*>& PhysicsWorld::SolidsNear(const Bounds& box, const QueryFilter& filter)
{
    solidsNear_.clear();
    Colliders().ForEachNear(box, ColliderIndex::Solids, [&](const Proxy& proxy) {
        if (proxy.Passes(filter))
            solidsNear_.push_back(&proxy);
    });
    return solidsNear_;
}

void PhysicsWorld::Run(Pass pass)
{
    if (pass == Pass::Interface) {
        // This pass comes just before the steps, of which a short frame has none.
        if (dynamics_)
            dynamics_->ShowBetweenSteps();
        return;
    }
    CatchUp();
    if (dynamics_)
        dynamics_->Step();
    // Catches up once more, so that triggers see what the step has marked as moved.
    triggers_.Step(Colliders());
}

void PhysicsWorld::Refresh(Proxy& proxy)
{
    const Collider& collider = proxy.collider;
    // Wakes bodies around the old place; the second call, after the new bounds are set, wakes
    // those around the new one.
    Disturb(proxy);
    if (std::exchange(proxy.isRegrouped, false)) {
        proxy.layer = collider.Owner().Layer();
        proxy.isTrigger = collider.isTrigger;
        proxy.body = collider.Body();
        if (dynamics_)
            dynamics_->Dismiss(proxy);
    }
    proxy.shape = collider.WorldShape();
    proxy.bounds = proxy.shape.Box();

    if (HasSize(proxy.bounds))
        index_.Place(proxy, GroupOf(proxy, proxy.leaf != nullptr));
    else
        index_.Remove(proxy);
    // Needs the leaf and group as they are after placing. A collider without size is no part of a
    // body.
    SetCarrier(proxy, proxy.leaf && proxy.group == Group::Simulated ? proxy.body->Simulated() : nullptr);
    Disturb(proxy);
    triggers_.NoteChanged(proxy);
}

void PhysicsWorld::Disturb(const Proxy& proxy)
{
    const bool isObstacle = proxy.group == Group::Standing || proxy.group == Group::Moving;
    if (dynamics_ && proxy.leaf && isObstacle)
        dynamics_->WakeAround(proxy);
}

}  // namespace Quorvath
