/*
 * Simulates bodies with Bullet and shows it other colliders only while a body is near them. Step
 * gathers the awake bodies, invites what lies within their reach, drops the guests that nobody
 * wanted, and lets Bullet take one step. The touches found then are compared with the earlier
 * ones, so that only those that have begun are announced. The user pointer of a Bullet object
 * leads back to a Proxy for a guest and to a SimulatedBody otherwise, and its user indices carry
 * the layers for the dispatcher.
 */
#include "platform/physics/dynamics.h"

#include "platform/physics/bullet_shapes.h"

namespace Quorvath {
namespace {

constexpr int MostBodies = 4096;
constexpr int MostGuests = 4096;

/// The two user indices of an object hold its layer and the layers that it passes through.
class LayerDispatcher : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    bool needsCollision(const btCollisionObject* one, const btCollisionObject* other) override
    {
        // It is enough that one of the two passes through the other's layer, so both directions
        // are asked.
        return btCollisionDispatcher::needsCollision(one, other) && !Ignores(*one, *other) && !Ignores(*other, *one);
    }

private:
    static bool Ignores(const btCollisionObject& one, const btCollisionObject& other)
    {
        return LayerMask{static_cast<std::uint32_t>(one.getUserIndex2())}.Has(other.getUserIndex());
    }
};

btDefaultCollisionConstructionInfo SmallPools()
{
    // Bullet takes further memory from the heap when a pool is full, so this does not limit the
    // number of contacts.
    constexpr int PoolSize = 256;
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = PoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = PoolSize;
    return pools;
}

Proxy* ProxyOf(const btCollisionObject& object, int part)
{
    // The kinematic flag alone tells what the user pointer points to. A simulated body that
    // carried it would be misread as a proxy.
    if (object.isKinematicObject())
        return static_cast<Proxy*>(object.getUserPointer());
    return static_cast<SimulatedBody*>(object.getUserPointer())->PartAt(part);
}

Vec3 VelocityOf(const Proxy& proxy)
{
    // By the time touches are noted the solver has already changed the velocities, so a carried
    // proxy answers with the one from before.
    if (proxy.carrier)
        return proxy.carrier->VelocityBeforeStep();
    return proxy.body ? proxy.body->Velocity() : Vec3();
}

bool IsAwake(const Proxy& proxy)
{
    return proxy.carrier && proxy.carrier->IsAwake();
}

}  // namespace

// The world keeps pointers to the members above it, so it has to be declared last: it is then
// built last and destroyed first.
struct Dynamics::World {
    // The sweep stores bounds in sixteen bits, which over 8192 units makes steps of about 0.125.
    static constexpr float Extent = 4096;

    btDefaultCollisionConfiguration configuration{SmallPools()};
    LayerDispatcher dispatcher{&configuration};
    // Bullet's tree broadphase orders its nodes by their addresses, which would make runs differ.
    btAxisSweep3 broadphase{
        {-Extent, -Extent, -Extent}, {Extent, Extent, Extent}, MostBodies + MostGuests + 1, nullptr, true};
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld bullet{&dispatcher, &broadphase, &solver, &configuration};
};

/// A collider that Bullet does not move. It counts as asleep, so that it keeps nobody awake.
struct Dynamics::Guest {
    Guest(Proxy& source, btDiscreteDynamicsWorld& host)
        : proxy(source), world(host), form(source.shape), shape(MakeBulletShape(form)), body(0, nullptr, shape.get())
    {
        body.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        body.forceActivationState(ISLAND_SLEEPING);
        body.setFriction(1);
        body.setUserPointer(&proxy);
        body.setUserIndex(proxy.layer);
        body.setUserIndex2(proxy.body ? static_cast<int>(proxy.body->passesThrough.bits) : 0);
        // The place must be set before the body is added, since Bullet takes its first bounds from
        // it.
        Follow();
        // Guests are filed as static and meet all but static objects, so two guests never form a
        // pair.
        world.addCollisionObject(&body, btBroadphaseProxy::StaticFilter, ~btBroadphaseProxy::StaticFilter);
    }

    Guest(const Guest&) = delete;
    Guest& operator=(const Guest&) = delete;
    // The dynamics world's own version would treat this as a rigid body that it had been given,
    // but it was added as a mere collision object.
    ~Guest() { world.btCollisionWorld::removeCollisionObject(&body); }

    void Follow()
    {
        body.setCenterOfMassTransform(ToBullet(proxy.shape.center, proxy.shape.rotation));
        body.setLinearVelocity(ToBullet(VelocityOf(proxy)));
        isWanted = true;
    }

    Proxy& proxy;
    btDiscreteDynamicsWorld& world;
    // A copy, because the proxy's shape may change later while Bullet's shape stays as it was
    // built. Invite compares the two.
    Shape form;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody body;
    bool isWanted = false;
};

Dynamics::Dynamics(const ColliderIndex& colliders) : colliders_(colliders), world_(std::make_unique<World>()) {}

Dynamics::~Dynamics() = default;

void Dynamics::Add(SimulatedBody& body)
{
    // The check comes first, so a refused body is in neither list.
    if (Count(bodies_) == MostBodies)
        throw GameError(fmt::format("no more than {} bodies can be simulated at once", MostBodies));
    bodies_.push_back(&body);
    world_->bullet.addRigidBody(&body.Bullet());
}

void Dynamics::Remove(SimulatedBody& body)
{
    RemoveFirst(bodies_, &body);
    world_->bullet.removeRigidBody(&body.Bullet());
    // Sleepers that rested on the body would otherwise stay hanging where it was.
    WakeWithin(body.Reach(), body.Bullet().getUserIndex());
}

void Dynamics::ForgetContacts(btRigidBody& body)
{
    // Only the cached contacts go. The overlapping pairs stay, and the next step works out their
    // contacts afresh.
    world_->broadphase.getOverlappingPairCache()->cleanProxyFromPairs(body.getBroadphaseHandle(), &world_->dispatcher);
}

void Dynamics::Dismiss(const Proxy& proxy)
{
    // Guests and touches refer to the proxy by its address and must not outlive it. If it comes
    // back, its touches count as new.
    std::erase_if(guests_, [&](const auto& guest) { return &guest->proxy == &proxy; });
    std::erase_if(touches_, [&](const Touch& touch) { return touch.one == &proxy || touch.other == &proxy; });
}

void Dynamics::WakeAround(const Proxy& obstacle)
{
    WakeWithin(obstacle.bounds, obstacle.layer);
}

void Dynamics::WakeWithin(const Bounds& bounds, int layer)
{
    constexpr float Margin = 0.1f;
    const Bounds around{bounds.center, bounds.size + 2 * Margin};
    colliders_.ForEachNear(around, {Group::Simulated}, [&](const Proxy& part) {
        // The tree's volumes may be looser than the real bounds, hence the second test. Sleepers
        // that the layer does not obstruct sleep on.
        if (part.carrier && part.carrier->Obstacles().layers.Has(layer) && part.bounds.Intersects(around))
            part.carrier->Wake();
    });
}

void Dynamics::Step()
{
    stepped_.clear();
    for (SimulatedBody* body : bodies_) {
        body->CatchUp();
        if (body->IsAwake())
            stepped_.push_back(body);
    }
    // While everything sleeps, guests and touches stay as they are, so a resting contact is not
    // announced again on waking.
    if (stepped_.empty())
        return;

    // By index, because the sleepers that may be knocked awake join the list.
    for (std::size_t turn = 0; turn < stepped_.size(); ++turn) {  // NOLINT(modernize-loop-convert)
        stepped_[turn]->BeginStep();
        InviteAround(*stepped_[turn]);
    }
    // Reading the mark also clears it, so a guest has to be invited again in each step that runs.
    std::erase_if(guests_, [](const auto& guest) { return !std::exchange(guest->isWanted, false); });

    // With no substeps allowed, Bullet takes exactly one step of the given length instead of
    // keeping its own clock.
    world_->bullet.stepSimulation(Time::PhysicsDelta, 0);
    for (SimulatedBody* body : stepped_)
        body->EndStep(colliders_);
    ReviewTouches();
    AnnounceTouches();
}

void Dynamics::ShowBetweenSteps()
{
    for (SimulatedBody* body : bodies_) {
        if (body->IsShownBetweenSteps()) {
            body->CatchUp();
            body->Show();
        }
    }
}

void Dynamics::InviteAround(const SimulatedBody& body)
{
    const QueryFilter obstacles = body.Obstacles();
    colliders_.ForEachNear(body.Reach(), ColliderIndex::Solids, [&](Proxy& proxy) {
        if (!proxy.Passes(obstacles))
            return;
        // If A is awake beside sleeping B, and B lies beside sleeping C, the turn of A adds B and
        // the turn of B adds C. Awake bodies are in the list already.
        if (!proxy.carrier)
            Invite(proxy);
        else if (!proxy.carrier->IsAwake() && !Contains(stepped_, proxy.carrier))
            stepped_.push_back(proxy.carrier);
    });
}

void Dynamics::Invite(Proxy& proxy)
{
    for (const auto& guest : guests_) {
        // A collider whose form has changed gets a new guest, and the old one, no longer wanted,
        // is dropped before Bullet steps.
        if (&guest->proxy == &proxy && HaveSameForm(guest->form, proxy.shape))
            return guest->Follow();
    }
    if (Count(guests_) < MostGuests)
        guests_.push_back(std::make_unique<Guest>(proxy, world_->bullet));
}

void Dynamics::ReviewTouches()
{
    earlierTouches_ = touches_;
    newTouches_.clear();
    // Touches with an awake side are dropped here and gathered again from Bullet's contacts. Those
    // between sleepers are kept, or they would seem new later.
    std::erase_if(touches_, [](const Touch& touch) { return IsAwake(*touch.one) || IsAwake(*touch.other); });
    for (int index = 0; index < world_->dispatcher.getNumManifolds(); ++index)
        NoteTouch(*world_->dispatcher.getManifoldByIndexInternal(index));
}

void Dynamics::NoteTouch(const btPersistentManifold& manifold)
{
    for (int index = 0; index < manifold.getNumContacts(); ++index) {
        const btManifoldPoint& point = manifold.getContactPoint(index);
        Proxy* one = ProxyOf(*manifold.getBody0(), point.m_index0);
        Proxy* other = ProxyOf(*manifold.getBody1(), point.m_index1);
        if (!one || !other)
            return;
        Vec3 normal = FromBullet(point.m_normalWorldOnB);
        // Ordering by age gives a pair the same two sides in each step, whichever way round Bullet
        // holds them. Bullet's normal points from the second to the first, so it turns with the
        // swap.
        if (Proxy::IsOlder(other, one)) {
            std::swap(one, other);
            normal = -normal;
        }
        const Touch touch{
            one,
            other,
            {other->collider, FromBullet(point.getPositionWorldOnB()), normal, VelocityOf(*other) - VelocityOf(*one)}};

        // Bullet keeps points a little before and after they touch, which steadies a contact that has begun.
        const bool isNew = !Contains(earlierTouches_, touch);
        // A new pair still 0.01 apart and without an impulse waits, while one that touched in the
        // step before stays noted at that gap. Further points of a noted pair add nothing.
        if (Contains(touches_, touch) || (isNew && point.getDistance() > 0 && point.getAppliedImpulse() == 0))
            continue;
        touches_.push_back(touch);
        if (isNew)
            newTouches_.push_back(touch);
    }
}

void Dynamics::AnnounceTouches()
{
    const auto tell = [](const Proxy& listener, const Collision& collision) {
        if (collision.other)
            listener.Notify(Hook::CollisionEnter, [&](Component& component) { component.OnCollisionEnter(collision); });
    };
    for (const Touch& touch : newTouches_) {
        const Collision& seen = touch.asSeenByOne;
        tell(*touch.one, seen);
        // The other side sees everything reversed: if it falls at 5 onto something at rest, that
        // one sees -5 along y and it sees 5 itself.
        tell(*touch.other, {touch.one->collider, seen.point, -seen.normal, -seen.relativeVelocity});
    }
}

}  // namespace Quorvath
