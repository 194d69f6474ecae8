/*
 * Looks for colliders in a sphere and reduces them to distinct objects, filtered by tag.
 * Detections does this on request; a routine does it at each interval and compares the result with
 * the last one to fire the callbacks.
 */
#include "platform/kits/sensor/range_sensor.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/reflect/reflect.h"

namespace Quorvath {

REFLECT(RangeSensor, FIELDS(radius, layers, tags, detectsTriggers, pulseInterval, onDetected, onLost),
        OPERATIONS(Detections));

namespace {

Object& BodyOf(Object& part)
{
    const Ref<RigidBody> body = part.GetInParents<RigidBody>();
    return body ? body->Owner() : part;
}

}  // namespace

const std::vector<Ref<Object>>& RangeSensor::Detections()
{
    detections_.clear();
    if (!IsRunning())
        return detections_;
    // Naming its own body here keeps the sensor from finding itself.
    Physics::OverlapSphere(Owner().Position(), radius, colliders_,
                           {layers, detectsTriggers ? Triggers::Hit : Triggers::Ignore, &BodyOf(Owner())});
    for (const Ref<Collider>& collider : colliders_) {
        const Ref<Object> object = BodyOf(collider->Owner());
        // A body with several colliders turns up once for each, but is listed once.
        if ((tags.empty() || Contains(tags, object->Tag())) && !Contains(detections_, object))
            detections_.push_back(object);
    }
    return detections_;
}

void RangeSensor::OnEnable()
{
    // With nothing announced, whatever is in range when it is switched on again is detected anew.
    // Switching off fires no onLost.
    announced_.clear();
    Start("PulseLoop", PulseLoop());
}

void RangeSensor::OnDisable()
{
    StopRoutine("PulseLoop");
}

Routine RangeSensor::PulseLoop()
{
    co_await NextFrame();
    for (;;) {
        if (!onDetected.IsEmpty() || !onLost.IsEmpty())
            Pulse();
        co_await Seconds(pulseInterval);
    }
}

// The loops go by index and pass copies, because a callback may switch the sensor off and on.
void RangeSensor::Pulse()
{
    previous_.swap(announced_);
    // A copy, since a callback that calls Detections refills the list behind this reference. If A
    // and B were announced and B and C are found now, onLost gets A and then onDetected gets C.
    announced_ = Detections();
    for (int index = 0; index < Count(previous_); ++index) {
        if (const Ref<Object> object = At(previous_, index); !Contains(announced_, object))
            onLost.Fire(object);
    }
    for (int index = 0; index < Count(announced_); ++index) {
        if (const Ref<Object> object = At(announced_, index); !Contains(previous_, object))
            onDetected.Fire(object);
    }
}

}  // namespace Quorvath
