/*
 * Keeps a Bullet body and the pose of its object in agreement. Changes to the object, its
 * colliders or its settings only raise flags, which CatchUp turns into a moved body or a rebuilt
 * compound before they count. A step is framed by BeginStep, which records the starting pose and
 * velocity, and EndStep, which corrects the result and shows it. Besides Bullet's own pose,
 * `beforeStep_` holds where the step began and `shown_` what the object was last given, so that
 * outside moves can be told from its own.
 */
#include "platform/physics/simulated_body.h"

#include "platform/physics/bullet_shapes.h"
#include "platform/physics/dynamics.h"

namespace Quorvath {
namespace {

// Bullet takes a mass of 0 for an immovable body, so Rebuild raises smaller masses to this.
constexpr float LeastMass = 1e-4f;

bool HaveSamePose(const Shape& one, const Shape& other)
{
    constexpr float Tolerance = 0.005f;
    constexpr float Aligned = 0.99999f;
    // A quaternion and its negative are the same rotation, hence the absolute value. The limit
    // lets about half a degree pass.
    return Distance(one.center, other.center) < Tolerance && std::abs(glm::dot(one.rotation, other.rotation)) > Aligned;
}

float Kept(float drag)
{
    // With a step of 0.02 seconds, a drag of 5 keeps 0.9 of the velocity. A drag of 60 would give
    // -0.2 and turn the body back, so it is held at 0.
    return Clamp01(1 - drag * Time::PhysicsDelta);
}

}  // namespace

// The mass of 1 stands only until the first CatchUp, since `isChanged_` starts out true. Without a
// motion state, poses are copied to and from Bullet by hand.
SimulatedBody::SimulatedBody(RigidBody& owner, Dynamics& dynamics)
    : owner_(owner),
      dynamics_(dynamics),
      body_(1, nullptr, &compound_),
      shown_(owner.Owner().WorldPose()),
      beforeStep_(shown_)
{
    constexpr float RestingSpeed = 0.08f;
    constexpr float RestingSpin = 0.12f;

    // Rebuild sets the gravity of this body from `useGravity`; without the flag, Bullet would put
    // the world's own in its place when the body is added.
    body_.setFlags(BT_DISABLE_WORLD_GRAVITY);
    body_.setSleepingThresholds(RestingSpeed, RestingSpin);
    // Bullet's origin is the centre of mass. An unturned object at height 1 with its centre at
    // -0.2 lies at 0.8 in Bullet, and SimulatedPose takes the offset off again.
    body_.setCenterOfMassTransform(ToBullet(shown_.position + shown_.rotation * owner.centerOfMass, shown_.rotation));
    body_.setUserPointer(this);
    dynamics_.Add(*this);
}

SimulatedBody::~SimulatedBody()
{
    for (const Part& part : parts_)
        part.proxy->carrier = nullptr;
    dynamics_.Remove(*this);
}

void SimulatedBody::PlacePart(Proxy& proxy)
{
    const Pose& pose = owner_.Owner().WorldPose();
    Shape shape = proxy.shape;
    // The proxy's shape is in the world. Undoing the object's pose means that moving the whole
    // object changes nothing here, and only a shift on the body asks for a rebuild.
    shape.center = glm::conjugate(pose.rotation) * (shape.center - pose.position);
    shape.rotation = glm::conjugate(pose.rotation) * shape.rotation;

    if (std::exchange(proxy.carrier, this) != this) {
        parts_.push_back({&proxy, shape});
        isChanged_ = true;
    }
    for (Part& part : parts_) {
        // The stored shape is kept while the difference is small, so a slow creep adds up until it
        // passes the tolerance.
        if (part.proxy == &proxy && !(HaveSameForm(part.shape, shape) && HaveSamePose(part.shape, shape))) {
            part.shape = shape;
            isChanged_ = true;
        }
    }
}

void SimulatedBody::RemovePart(Proxy& proxy)
{
    // The compound must let go of the part's shape first.
    while (compound_.getNumChildShapes() > 0)
        compound_.removeChildShapeByIndex(0);
    std::erase_if(parts_, [&](const Part& part) { return part.proxy == &proxy; });
    proxy.carrier = nullptr;
    isChanged_ = true;
}

// Rebuild adds the children in the order of `parts_`, so Bullet's child index fits here. An index
// out of range stands for the first part; null means that there are none.
Proxy* SimulatedBody::PartAt(int index) const
{
    return parts_.empty() ? nullptr : At(parts_, HasIndex(parts_, index) ? index : 0).proxy;
}

void SimulatedBody::CatchUp()
{
    // Each flag is cleared as it is read, so a second call without a new change neither does the
    // work again nor wakes the body.
    if (std::exchange(isMoved_, false))
        FollowObject();
    if (std::exchange(isChanged_, false))
        Rebuild();
}

void SimulatedBody::Rebuild()
{
    // Overwriting `bulletShape` below frees the old shape, so the compound must drop its pointer
    // first.
    while (compound_.getNumChildShapes() > 0)
        compound_.removeChildShapeByIndex(0);
    for (Part& part : parts_) {
        part.bulletShape = MakeBulletShape(part.shape);
        compound_.addChildShape(ToBullet(part.shape.center - owner_.centerOfMass, part.shape.rotation),
                                part.bulletShape.get());
    }
    compound_.recalculateLocalAabb();

    const float mass = owner_.mass > LeastMass ? owner_.mass : LeastMass;
    // Without parts there is no form to take the inertia from, so the mass stands in on each axis,
    // and StopAtThinWalls has no real width to compare with.
    btVector3 inertia(mass, mass, mass);
    thickness_ = Physics::Unlimited;
    if (!parts_.empty()) {
        compound_.calculateLocalInertia(mass, inertia);
        btVector3 min;
        btVector3 max;
        compound_.getAabb(btTransform::getIdentity(), min, max);
        // Bounds of 2 by 1 by 4 give 0.5.
        thickness_ = (max - min)[(max - min).minAxis()] / 2;
    }
    body_.setMassProps(mass, inertia);
    // setMassProps changes only the inertia in the body's own axes; this carries it over to the
    // world's.
    body_.updateInertiaTensor();
    body_.setGravity(ToBullet(owner_.useGravity ? Physics::Gravity : Vec3()));
    body_.setAngularFactor(owner_.freezeRotation ? 0.0f : 1.0f);
    body_.setFriction(owner_.friction);
    dynamics_.ForgetContacts(body_);
    Wake();
}

void SimulatedBody::FollowObject()
{
    // An interpolated object lags behind, so only what was really changed is taken from it.
    const Pose& pose = owner_.Owner().WorldPose();
    Pose simulated = SimulatedPose();
    // If the object is shown at 1.5 on its way from 1 to 2 and is only turned, the body stays at
    // 2. A real move also sets `beforeStep_`, or the object would be seen gliding to its new
    // place.
    if (pose.position != shown_.position)
        beforeStep_.position = simulated.position = pose.position;
    if (pose.rotation != shown_.rotation)
        beforeStep_.rotation = simulated.rotation = pose.rotation;
    shown_ = pose;
    body_.setCenterOfMassTransform(
        ToBullet(simulated.position + simulated.rotation * owner_.centerOfMass, simulated.rotation));
    Wake();
}

Pose SimulatedBody::SimulatedPose() const
{
    const Quat rotation = FromBullet(body_.getOrientation());
    return {FromBullet(body_.getCenterOfMassPosition()) - rotation * owner_.centerOfMass, rotation};
}

Bounds SimulatedBody::Reach() const
{
    constexpr float Margin = 0.25f;
    if (parts_.empty())
        return {SimulatedPose().position, {}};
    btVector3 min;
    btVector3 max;
    body_.getAabb(min, max);
    // At 10 metres a second and a step of 0.02 seconds, the box grows by 0.25 + 0.2 = 0.45 on
    // every side.
    const float way = Margin + body_.getLinearVelocity().length() * Time::PhysicsDelta;
    return Bounds::Between(FromBullet(min) - way, FromBullet(max) + way);
}

void SimulatedBody::BeginStep()
{
    beforeStep_ = SimulatedPose();
    body_.setLinearVelocity(body_.getLinearVelocity() * Kept(owner_.drag));
    body_.setAngularVelocity(body_.getAngularVelocity() * Kept(owner_.angularDrag));
    // Taken after the drag but before the solver, whose contacts will change it.
    velocityBeforeStep_ = FromBullet(body_.getLinearVelocity());
    // Refreshed in each step, so a new layer or mask needs no Rebuild.
    body_.setUserIndex(owner_.Owner().Layer());
    body_.setUserIndex2(static_cast<int>(owner_.passesThrough.bits));
}

void SimulatedBody::EndStep(const ColliderIndex& colliders)
{
    const Pose pose = SimulatedPose();
    if (!IsFinite(pose.position) || !IsFinite(pose.rotation)) {
        ReportFault(owner_, "the body was driven beyond all bounds and has been stopped");
        body_.setLinearVelocity({0, 0, 0});
        body_.setAngularVelocity({0, 0, 0});
        body_.setCenterOfMassTransform(ToBullet(shown_.position, shown_.rotation));
    }
    StopAtThinWalls(colliders);
    // A body at rest is no longer blended, so both ends of the blend must meet at its final pose.
    if (!IsAwake())
        beforeStep_ = SimulatedPose();
    Show();
}

// A body that covers more than its own width in a step is held back inside what it met, for the next step to find.
void SimulatedBody::StopAtThinWalls(const ColliderIndex& colliders)
{
    const Vec3 from = beforeStep_.position + beforeStep_.rotation * owner_.centerOfMass;
    const Vec3 way = FromBullet(body_.getCenterOfMassPosition()) - from;
    if (Length(way) <= thickness_)
        return;
    const Vec3 direction = Normalized(way);
    const float lead = thickness_ / 2;
    // With a thickness of 0.5 and a wall 2 away, the centre is put at 1.75. The body then reaches
    // 0.25 into the wall, which makes a contact, and its velocity is left alone. The longer cast
    // also catches a centre that ended just short of the wall.
    if (const auto hit = colliders.Cast(Shape::Sphere(from, 0), direction, Length(way) + lead, Obstacles()))
        body_.getWorldTransform().setOrigin(ToBullet(hit->point - direction * lead));
}

void SimulatedBody::Show()
{
    Pose pose = SimulatedPose();
    if (owner_.interpolation == Interpolation::Interpolate) {
        pose.position = Lerp(beforeStep_.position, pose.position, Time::PhysicsBlend());
        pose.rotation = Slerp(beforeStep_.rotation, pose.rotation, Time::PhysicsBlend());
    }
    owner_.Owner().SetPositionAndRotation(pose.position, pose.rotation);
    // Read back, because FollowObject compares exactly and the object may round what it is given.
    // Clearing the flag drops a move noted by this very write, but also one still waiting, so
    // CatchUp has to come first.
    shown_ = owner_.Owner().WorldPose();
    isMoved_ = false;
}

bool SimulatedBody::IsShownBetweenSteps() const
{
    return owner_.interpolation == Interpolation::Interpolate && IsAwake();
}

}  // namespace Quorvath
