/*
 * Checks that a range sensor answers at once when asked for its detections, and tells of arrivals
 * and departures as time passes.
 */
#include "platform/kits/sensor/range_sensor.h"

#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(RangeSensor, CountsEachBodyOnceAndTellsOfArrivalsAndDepartures)
{
    TestScene scene;
    // Of all that is within 5 m, just the car counts: the gunner has the right tag but carries the
    // sensor, the wall lacks the tag, and the car's second collider, the roof, must not make it
    // count twice.
    scene.Load(R"(
- name: Gunner
  tag: Player
  components: {RigidBody: {isKinematic: true}, BoxCollider: {}}
  children: [{name: Sensor, components: {RangeSensor: {radius: 5, tags: [Player]}}}]
- {name: Wall, position: [0, 0, 2], components: {BoxCollider: {}}}
- name: Car
  tag: Player
  position: [3, 0, 0]
  components: {RigidBody: {isKinematic: true}, BoxCollider: {}}
  children: [{name: Roof, components: {BoxCollider: {}}}]
)");
    const auto sensor = scene.At<RangeSensor>("/Gunner/Sensor");
    std::string heard;
    sensor->onDetected.Add([&](Ref<Object> object) { heard += '+' + object->Name(); });
    sensor->onLost.Add([&](Ref<Object> object) { heard += '-' + object->Name(); });

    EXPECT_EQ(sensor->Detections(), std::vector{scene.At("/Car")});
    scene.RunSeconds(1);
    scene.At("/Car")->SetPosition({30, 0, 0});
    EXPECT_TRUE(sensor->Detections().empty());
    scene.RunSeconds(1);
    EXPECT_EQ(heard, "+Car-Car");
}

}  // namespace
}  // namespace Quorvath
