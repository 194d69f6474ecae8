#pragma once

#include "platform/scene/component.h"

namespace Quorvath {

class AudioSource;
class Health;
class RigidBody;
class Wheels;

/// A car that someone drives. It needs a `RigidBody` and `Wheels`; with a dead `Health`, or drowned, it only rolls to
/// a stop.
class CarController : public Component {
public:
    /// In km/h, like every speed here.
    float topSpeed = 120;
    float reverseSpeed = 35;
    /// Metres a second gained in a second from rest, and lost under the brakes.
    float acceleration = 8;
    float braking = 14;
    float maxSteerAngle = 35;
    /// The sideways acceleration that full lock asks of the tyres, which is what limits the steering at speed.
    float cornering = 14;
    /// Water deeper than this over the ground under it, a trigger on `Layers::Water` whose top is the surface, drowns
    /// its engine for good.
    float wadingDepth = 0.6f;
    /// Loops while someone drives, higher with the speed.
    Ref<AudioSource> engineSound;

    /// As of the latest physics step, whichever way it moves.
    float speed = 0;

    /// Holds until the next call. Throttle and steering run from -1 to 1; throttle against the motion brakes.
    void Drive(float throttle, float steering, bool handbrake);
    /// Leaves it with its brakes on and its engine off, as it starts.
    void Park();

    /// Negative when it rolls backward.
    float ForwardSpeed() const;
    bool IsWrecked() const;

    void OnCreate() override;
    /// A wreck that is switched on again, as a pool does, comes back dry.
    void OnEnable() override;
    void OnDisable() override;
    void OnPhysicsStep() override;
    void OnTriggerStay(Collider& water) override;

private:
    void WorkPedals();
    void Steer();
    void RightItself();
    void SoundEngine();

    Ref<RigidBody> body_;
    Ref<Wheels> wheels_;
    Ref<Health> health_;
    bool isDriven_ = false;
    float throttle_ = 0;
    float steering_ = 0;
    bool isHandbrakeOn_ = false;
    /// Follows `steering_` with a short lag, since a key has no travel.
    float wheelTurn_ = 0;
    float overturnedFor_ = 0;
    bool isDrowned_ = false;
};

}  // namespace Quorvath
