#pragma once

#include <memory>

#include "platform/physics/rigid_body.h"

namespace Quorvath {

/// Sprung wheels under the `RigidBody` on the same object, all of them driven and braked.
class Wheels : public Component {
public:
    /// Objects at the hubs, as the vehicle stands. They are turned, spun and sprung; the front ones steer.
    std::vector<Ref<Object>> front;
    std::vector<Ref<Object>> rear;
    float radius = 0.35f;
    /// How often the body would bounce in a second, without the dampers.
    float springRate = 1.9f;
    /// The share of their load that the tyres can push or corner with.
    float grip = 2;

    // The controls, which hold until they are changed.

    /// Degrees to the right.
    float steerAngle = 0;
    /// Metres a second that it gains in a second, or loses when negative.
    float drive = 0;
    /// Metres a second that it loses in a second, while there is no drive.
    float brake = 0;
    /// The share of their grip that the rear tyres keep.
    float rearGrip = 1;

    Wheels();
    ~Wheels() override;

    /// From the rear hubs to the front ones.
    float Wheelbase() const;

    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    class Chassis;

    struct Hub {
        Ref<Object> object;
        Pose atRest;
        /// Relative to the vehicle.
        Vec3 position;
        bool isFront;
    };

    std::vector<Hub> hubs_;
    Ref<RigidBody> body_;
    std::unique_ptr<Chassis> chassis_;
};

}  // namespace Quorvath
