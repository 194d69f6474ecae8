/*
 * Gives an object a simulated body while it is running and not kinematic, and passes settings,
 * forces and velocities on to it. Reconsider makes or drops that body and has the colliders
 * regrouped. Changes to motion go through Accepting, which checks the input, brings the world and
 * the body up to date and wakes the body; with no body they do nothing.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/dynamics.h"
#include "platform/physics/physics_world.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {
namespace {

/// Has the colliders on and below an object look for their body again.
void RegroupColliders(const Object& object)
{
    for (Component* component : object.Components()) {
        if (auto* collider = dynamic_cast<Collider*>(component))
            collider->OnRegrouped();
    }
    for (const Object* child : object.Children())
        RegroupColliders(*child);
}

bool HeedsMass(ForceMode mode)
{
    return mode == ForceMode::Force || mode == ForceMode::Impulse;
}

float DurationOf(ForceMode mode)
{
    // Forces and accelerations act over one physics step, while the other two modes apply their
    // whole change at once.
    return mode == ForceMode::Force || mode == ForceMode::Acceleration ? Time::PhysicsDelta : 1;
}

}  // namespace

REFLECT_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange);
REFLECT_ENUM(Interpolation, None, Interpolate);
REFLECT(RigidBody, PRIORITY(-910),
        FIELDS(mass, isKinematic, useGravity, freezeRotation, drag, angularDrag, friction, centerOfMass, interpolation,
               passesThrough),
        PROPERTY(mass, Mass, SetMass), PROPERTY(isKinematic, IsKinematic, SetKinematic),
        PROPERTY(useGravity, UsesGravity, SetUseGravity), PROPERTY(velocity, Velocity, SetVelocity),
        PROPERTY(angularVelocity, AngularVelocity, SetAngularVelocity),
        OPERATIONS(AddForce, AddTorque, MovePosition, MoveRotation, IsSleeping), OVERLOAD(AddForce, Vec3),
        OVERLOAD(AddTorque, Vec3));

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float value)
{
    // The value is stored either way; the body hears of it only when it differs.
    if (std::exchange(mass, value) != value && simulated_)
        simulated_->NoteChanged();
}

void RigidBody::SetKinematic(bool value)
{
    if (std::exchange(isKinematic, value) != value)
        Reconsider();
}

void RigidBody::SetUseGravity(bool value)
{
    if (std::exchange(useGravity, value) != value && simulated_)
        simulated_->NoteChanged();
}

Vec3 RigidBody::Velocity() const
{
    if (simulated_)
        return FromBullet(simulated_->Bullet().getLinearVelocity());
    // A body that is not simulated reports the speed of its last kinematic move, and only until
    // that expires.
    return Time::Ticks() <= kinematicUntil_ ? kinematicVelocity_ : Vec3();
}

void RigidBody::SetVelocity(Vec3 velocity)
{
    if (SimulatedBody* body = Accepting(velocity))
        body->Bullet().setLinearVelocity(ToBullet(velocity));
}

Vec3 RigidBody::AngularVelocity() const
{
    return simulated_ ? FromBullet(simulated_->Bullet().getAngularVelocity()) : Vec3();
}

void RigidBody::SetAngularVelocity(Vec3 velocity)
{
    if (SimulatedBody* body = Accepting(velocity))
        body->Bullet().setAngularVelocity(ToBullet(velocity));
}

void RigidBody::AddForce(Vec3 force, ForceMode mode)
{
    if (SimulatedBody* body = Accepting(force)) {
        btRigidBody& bullet = body->Bullet();
        // An impulse of 10 on a mass of 2 gives 1 * 0.5, so 5 is added to the velocity; a velocity
        // change of 10 adds all 10.
        const float factor = DurationOf(mode) * (HeedsMass(mode) ? bullet.getInvMass() : 1);
        bullet.setLinearVelocity(bullet.getLinearVelocity() + ToBullet(force) * factor);
    }
}

void RigidBody::AddTorque(Vec3 torque, ForceMode mode)
{
    // The input is checked, and the body woken, even when its rotation is frozen.
    if (SimulatedBody* body = Accepting(torque); body && !freezeRotation) {
        btRigidBody& bullet = body->Bullet();
        const btVector3 turn = ToBullet(torque) * DurationOf(mode);
        // The inverse inertia in world axes takes the place of the inverse mass, so the same
        // torque may turn a body faster about one axis than another.
        bullet.setAngularVelocity(bullet.getAngularVelocity() +
                                  (HeedsMass(mode) ? bullet.getInvInertiaTensorWorld() * turn : turn));
    }
}

void RigidBody::MovePosition(Vec3 position)
{
    // Long enough to span the gap to the next frame's move.
    constexpr Microseconds VelocityLasts = 100'000;

    // Read before the move, as the velocity comes from the difference: 0.1 units in a frame of
    // 0.02 seconds make 5 per second.
    const Vec3 from = Owner().Position();
    Owner().SetPosition(position);
    if (isKinematic && Time::Delta() > 0) {
        kinematicVelocity_ = (position - from) / Time::Delta();
        kinematicUntil_ = Time::Ticks() + VelocityLasts;
    }
}

void RigidBody::MoveRotation(Quat rotation)
{
    Owner().SetRotation(rotation);
}

bool RigidBody::IsSleeping() const
{
    // Without a simulated body the answer is false, so a kinematic body never counts as sleeping.
    return simulated_ && !simulated_->IsAwake();
}

void RigidBody::OnEnable()
{
    Reconsider();
}

void RigidBody::OnDisable()
{
    Reconsider();
}

void RigidBody::OnMoved()
{
    if (simulated_)
        simulated_->NoteMoved();
}

void RigidBody::Reconsider()
{
    // The old body goes first, so two never exist for one component, and a switch of state starts
    // without a leftover kinematic velocity.
    simulated_.reset();
    kinematicVelocity_ = {};
    if (IsRunning() && !isKinematic)
        simulated_ = std::make_unique<SimulatedBody>(*this, PhysicsWorld::Get().Simulation());
    // Comes last because the colliders' group depends on whether their body is simulated now.
    RegroupColliders(Owner());
}

SimulatedBody* RigidBody::Accepting(Vec3 input) const
{
    // Thrown before anything is changed, even when there is no simulated body.
    if (!IsFinite(input))
        throw GameError(fmt::format("the force or velocity given to {} is not finite", Owner().Path()));
    SimulatedBody* body = Current();
    // Zero input does not wake a sleeping body, so applying no force each frame lets it rest.
    if (body && input != Vec3())
        body->Wake();
    return body;
}

SimulatedBody* RigidBody::Current() const
{
    if (simulated_) {
        // The world goes first: refreshing the colliders adds or removes the body's parts, which
        // the body must have before it catches up itself.
        PhysicsWorld::Get().CatchUp();
        simulated_->CatchUp();
    }
    return simulated_.get();
}

}  // namespace Quorvath
