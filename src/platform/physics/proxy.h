#pragma once

#include "platform/core/chain.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

struct btDbvtNode;

namespace Quorvath {

class SimulatedBody;

/// The colliders are kept in separate trees, so that what moves never disturbs what stands.
enum class Group { Standing, Moving, Simulated, Trigger, Flat };

/// What the physics service knows of a running collider.
struct Proxy {
    explicit Proxy(Collider& owner) : collider(owner) {}

    bool Passes(const QueryFilter& filter) const
    {
        return filter.layers.Has(layer) && !(isTrigger && filter.triggers == Triggers::Ignore) &&
               !(filter.ignored && collider.Owner().IsWithin(*filter.ignored));
    }

    /// Whether its object or its rigid body's has a use for the hook.
    bool Wants(Hook hook) const { return collider.Owner().Wants(hook) || (body && body->Owner().Wants(hook)); }

    /// Makes a call on the components of its object, and on those of its rigid body's.
    template <class Call>
    void Notify(Hook hook, Call call) const
    {
        collider.Owner().Notify(hook, call);
        if (body && &body->Owner() != &collider.Owner())
            body->Owner().Notify(hook, call);
    }

    static bool IsOlder(const Proxy* left, const Proxy* right)
    {
        return left->collider.Serial() < right->collider.Serial();
    }

    Collider& collider;
    Shape shape;
    Bounds bounds;
    int layer = Layers::Default;
    bool isTrigger = false;
    Ref<RigidBody> body;
    /// The body that it is a solid part of, while that is simulated.
    SimulatedBody* carrier = nullptr;

    Group group = Group::Standing;
    /// Null while it has no size.
    btDbvtNode* leaf = nullptr;
    /// Those it overlaps where one of the two is a trigger, oldest first.
    std::vector<Proxy*> contacts;

    bool isRegrouped = false;
    bool isStale = false;
    bool awaitsTriggers = false;
    ChainLink<Proxy> staleLink;
    ChainLink<Proxy> triggerLink;
};

}  // namespace Quorvath
