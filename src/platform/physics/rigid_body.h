#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace Quorvath {

class SimulatedBody;

/// `Force` and `Acceleration` act over the next physics step, the other two at once. Only `Force` and `Impulse` heed
/// the mass.
enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

/// Whether an object is shown between its last two simulated poses, so that it moves evenly at any frame rate.
enum class Interpolation { None, Interpolate };

/// Moves its object, with the solid colliders on and below it, by the simulation; or, when kinematic, only as code
/// says. Setting the object's pose teleports it. Once it runs, change its mass and kind through the setters.
class RigidBody : public Component {
public:
    float mass = 1;
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;
    /// The share of the velocity that is lost in a second.
    float drag = 0;
    float angularDrag = 0.05f;
    float friction = 0.6f;
    /// Relative to the object.
    Vec3 centerOfMass;
    Interpolation interpolation = Interpolation::None;
    /// Layers that it neither pushes nor is stopped by.
    LayerMask passesThrough;

    RigidBody();
    ~RigidBody() override;

    float Mass() const { return mass; }
    void SetMass(float value);
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool value);
    bool UsesGravity() const { return useGravity; }
    void SetUseGravity(bool value);

    /// Of a kinematic body, that of its latest MovePosition. A body that is switched off has none and takes none.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// In radians a second.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

    /// Puts it there at once; a simulated body keeps its velocity.
    void MovePosition(Vec3 position);
    void MoveRotation(Quat rotation);

    /// True for a simulated body that has come to rest, and costs nothing until it is disturbed.
    bool IsSleeping() const;

    /// For the physics service: null unless it is running and not kinematic.
    SimulatedBody* Simulated() const { return simulated_.get(); }
    /// As Simulated, once it has taken over every change to the scene.
    SimulatedBody* Current() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

private:
    void Reconsider();
    /// As Current, and woken for `input`. Throws when that is not finite.
    SimulatedBody* Accepting(Vec3 input) const;

    std::unique_ptr<SimulatedBody> simulated_;
    Vec3 kinematicVelocity_;
    Microseconds kinematicUntil_ = 0;
};

}  // namespace Quorvath
