/*
 * Carries a rigid body on Bullet's raycast vehicle and poses the wheel objects to match. OnCreate
 * records where the hubs stand, and each physics step brings the body up to date, makes a chassis
 * if the body is a new one, and steps it. The chassis feeds the controls to Bullet, answers its
 * rays through the engine's own queries and then moves the hubs.
 */
#include "platform/physics/wheels.h"

#include "platform/physics/simulated_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

/// Bullet's wheel model, on the engine's own rays.
class Wheels::Chassis : public btVehicleRaycaster {
public:
    Chassis(const Wheels& wheels, SimulatedBody& body)
        : wheels_(wheels), body_(body), bodySerial_(body.Serial()), vehicle_({}, &body.Bullet(), this)
    {
        constexpr float DampingRatio = 0.6f;
        constexpr float BodyRoll = 0.3f;

        // Bullet multiplies the suspension force by the mass of the chassis, so these values leave
        // the mass out and are shared among the wheels. A spring rate of 1.9 gives a frequency of
        // 11.9 and, on four wheels, a stiffness of 142.5 / 4 = 35.6 each.
        const float frequency = 2 * Pi * wheels.springRate;
        const auto count = static_cast<float>(wheels.hubs_.size());
        btRaycastVehicle::btVehicleTuning tuning;
        tuning.m_suspensionStiffness = frequency * frequency / count;
        tuning.m_suspensionCompression = tuning.m_suspensionDamping = 2 * DampingRatio * frequency / count;
        tuning.m_maxSuspensionForce = std::numeric_limits<float>::max();
        // How far the weight presses the springs in, about 0.07 at a gravity of 9.81 and a rate of
        // 1.9. Added to the rest length, it leaves a standing vehicle with its hubs where they
        // were placed.
        const float sag = -Physics::Gravity.y / (frequency * frequency);

        vehicle_.setCoordinateSystem(0, 1, 2);
        for (const Hub& hub : wheels.hubs_) {
            const Vec3 mount = hub.position + WorldUp * SpringLength - wheels.body_->centerOfMass;
            vehicle_
                .addWheel(ToBullet(mount), {0, -1, 0}, {-1, 0, 0}, SpringLength + sag, wheels.radius, tuning,
                          hub.isFront)
                .m_rollInfluence = BodyRoll;
        }
    }

    // Compares serials, as a later body could have the same address. `body_` may be used only once
    // this holds.
    bool IsUnder(const SimulatedBody& body) const { return body.Serial() == bodySerial_; }

    void Step()
    {
        // The controls are accelerations. A drive of 4 on 1200 kilograms and four wheels is a
        // force of 300 * 4 on each. Bullet takes the brake as an impulse for one step, hence the
        // step's length there.
        const float massOnEach = body_.Bullet().getMass() / static_cast<float>(vehicle_.getNumWheels());
        for (int index = 0; index < vehicle_.getNumWheels(); ++index) {
            btWheelInfo& wheel = vehicle_.getWheelInfo(index);
            wheel.m_steering = wheel.m_bIsFrontWheel ? Radians(wheels_.steerAngle) : 0;
            wheel.m_engineForce = wheels_.drive * massOnEach;
            wheel.m_brake = wheels_.brake * massOnEach * Time::PhysicsDelta;
            wheel.m_frictionSlip = wheels_.grip * (wheel.m_bIsFrontWheel ? 1 : wheels_.rearGrip);
        }
        // Casts the rays and sets the spring lengths and spins that Show reads, so it comes
        // between the two loops.
        vehicle_.updateVehicle(Time::PhysicsDelta);
        for (int index = 0; index < vehicle_.getNumWheels(); ++index)
            Show(At(wheels_.hubs_, index), vehicle_.getWheelInfo(index));
    }

private:
    /// Under the vehicle's own weight.
    static constexpr float SpringLength = 0.25f;

    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override
    {
        const auto hit = Physics::Linecast(FromBullet(from), FromBullet(to), body_.Obstacles());
        if (!hit)
            return nullptr;
        result.m_hitPointInWorld = ToBullet(hit->point);
        result.m_hitNormalInWorld = ToBullet(hit->normal);
        result.m_distFraction = hit->distance / from.distance(to);
        // Bullet only asks whether this is null, and treats the ground as a fixed body.
        return hit->collider.Get();
    }

    static void Show(const Hub& hub, const btWheelInfo& wheel)
    {
        if (!hub.object)
            return;
        Pose pose = hub.atRest;
        // A spring pressed in from 0.25 to 0.2 lifts its wheel by 0.05.
        pose.position.y += SpringLength - wheel.m_raycastInfo.m_suspensionLength;
        pose.rotation = Euler(Degrees(wheel.m_rotation), Degrees(wheel.m_steering), 0) * pose.rotation;
        hub.object->SetLocalPose(pose);
    }

    const Wheels& wheels_;
    SimulatedBody& body_;
    std::uint32_t bodySerial_;
    btRaycastVehicle vehicle_;
};

// Last in the step, once every driver has set the controls.
REFLECT(Wheels, PRIORITY(900), FIELDS(front, rear, radius, springRate, grip, steerAngle, drive, brake, rearGrip));

Wheels::Wheels() = default;

Wheels::~Wheels() = default;

float Wheels::Wheelbase() const
{
    // Relies on OnCreate adding the front hubs first; 0 until it has run.
    return hubs_.empty() ? 0 : hubs_.front().position.z - hubs_.back().position.z;
}

void Wheels::OnCreate()
{
    // Written as a negation so that a value that is not a number is refused too.
    if (front.empty() || rear.empty() || !(radius > 0 && springRate > 0))
        throw GameError("a vehicle needs front and rear wheels, with a radius and a spring rate above 0");
    const Pose vehicle{Owner().Position(), Owner().Rotation()};
    for (const bool isFront : {true, false}) {
        for (const Ref<Object>& hub : isFront ? front : rear)
            hubs_.push_back({hub, hub->LocalPose(), vehicle.Undo(hub->Position()), isFront});
    }
    body_ = *Owner().Get<RigidBody>();
}

void Wheels::OnPhysicsStep()
{
    SimulatedBody* body = body_ ? body_->Current() : nullptr;
    if (!body)
        return;
    // Steering or braking alone leaves a sleeping vehicle, and its wheels, as they are.
    if (drive != 0)
        body->Wake();
    if (!body->IsAwake())
        return;
    // The radius, spring rate and hubs are read only here, the controls and grip in each step.
    if (!chassis_ || !chassis_->IsUnder(*body))
        chassis_ = std::make_unique<Chassis>(*this, *body);
    chassis_->Step();
}

}  // namespace Quorvath
