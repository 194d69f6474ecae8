#pragma once

#include "platform/physics/simulated_body.h"

namespace Quorvath {

/// Bullet's world. Bullet visits all that it holds in every step, so it is given only the simulated bodies and, as
/// guests, the colliders that an awake body can reach. While every body sleeps it is not stepped at all.
class Dynamics {
public:
    explicit Dynamics(const ColliderIndex& colliders);
    ~Dynamics();

    /// Throws when there are more bodies than it has room for.
    void Add(SimulatedBody& body);
    void Remove(SimulatedBody& body);
    /// For a body whose shape has changed.
    void ForgetContacts(btRigidBody& body);

    /// Lets go of a collider that is being changed or switched off.
    void Dismiss(const Proxy& proxy);
    void WakeAround(const Proxy& obstacle);

    void Step();
    void ShowBetweenSteps();

private:
    struct World;
    struct Guest;

    /// Two colliders in contact, the older first.
    struct Touch {
        Proxy* one;
        Proxy* other;
        Collision asSeenByOne;

        bool operator==(const Touch& touch) const { return one == touch.one && other == touch.other; }
    };

    void WakeWithin(const Bounds& bounds, int layer);
    void InviteAround(const SimulatedBody& body);
    void Invite(Proxy& proxy);
    void ReviewTouches();
    void NoteTouch(const btPersistentManifold& manifold);
    void AnnounceTouches();

    const ColliderIndex& colliders_;
    std::unique_ptr<World> world_;
    std::vector<SimulatedBody*> bodies_;
    std::vector<SimulatedBody*> stepped_;
    std::vector<std::unique_ptr<Guest>> guests_;
    std::vector<Touch> touches_;
    std::vector<Touch> earlierTouches_;
    std::vector<Touch> newTouches_;
};

}  // namespace Quorvath
