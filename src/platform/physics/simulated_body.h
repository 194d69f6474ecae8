#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/collider_index.h"

namespace Quorvath {

class Dynamics;

/// A running, non-kinematic `RigidBody` as Bullet holds it.
class SimulatedBody {
public:
    SimulatedBody(RigidBody& owner, Dynamics& dynamics);
    SimulatedBody(const SimulatedBody&) = delete;
    SimulatedBody& operator=(const SimulatedBody&) = delete;
    ~SimulatedBody();

    /// Adds a collider, or sees whether it has shifted on the body.
    void PlacePart(Proxy& proxy);
    void RemovePart(Proxy& proxy);
    /// The collider that a contact point names.
    Proxy* PartAt(int index) const;

    void NoteMoved() { isMoved_ = true; }
    void NoteChanged() { isChanged_ = true; }
    /// Takes over what has been done to the object, its colliders and the settings.
    void CatchUp();

    /// Tells it from an earlier one of the same rigid body.
    std::uint32_t Serial() const { return serial_; }
    btRigidBody& Bullet() { return body_; }
    bool IsAwake() const { return body_.isActive(); }
    void Wake() { body_.activate(); }
    /// What it can run into.
    QueryFilter Obstacles() const { return {~owner_.passesThrough, Triggers::Ignore, &owner_.Owner()}; }
    /// Holds whatever it can touch in the next step.
    Bounds Reach() const;
    Vec3 VelocityBeforeStep() const { return velocityBeforeStep_; }

    void BeginStep();
    void EndStep(const ColliderIndex& colliders);
    /// Gives the object its pose.
    void Show();
    bool IsShownBetweenSteps() const;

private:
    struct Part {
        Proxy* proxy;
        /// Relative to the object.
        Shape shape;
        std::unique_ptr<btCollisionShape> bulletShape;
    };

    void Rebuild();
    void FollowObject();
    void StopAtThinWalls(const ColliderIndex& colliders);
    Pose SimulatedPose() const;

    static inline std::uint32_t lastSerial_ = 0;

    std::uint32_t serial_ = ++lastSerial_;
    RigidBody& owner_;
    Dynamics& dynamics_;
    std::vector<Part> parts_;
    btCompoundShape compound_{false};
    btRigidBody body_;
    /// Half of its least width.
    float thickness_ = 0;

    Pose shown_;
    Pose beforeStep_;
    Vec3 velocityBeforeStep_;
    bool isMoved_ = false;
    bool isChanged_ = true;
};

}  // namespace Quorvath
