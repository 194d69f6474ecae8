/*
 * Drives the car kit through whole scenes: a player entering and leaving cars, and traffic on two
 * crossing loops. The first test records the driver's events as text, so that their order can be
 * compared. The second lets traffic settle, then measures both the distance driven and the memory
 * allocated.
 */
#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/car/traffic_car.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/allocations.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

TEST(CarDriver, TheTwoEventsTakeTurnsHoweverADriveEnds)
{
    TestScene scene;
    scene.Load(R"(
- {name: Cars, components: {CarSceneManager: {}}}
- {name: Player, components: {CarDriver: {}}}
- name: Car
  components: {RigidBody: {}, BoxCollider: {}, Wheels: {front: [Front], rear: [Rear]}, CarController: {}, CarSeat: {}}
  children: [{name: Front}, {name: Rear}]
)");
    std::string events;
    // The scene manager must know the vehicle before listeners hear of it; otherwise the word is
    // "early".
    CarDriver::Entered().Add([&] { events += CarSceneManager::InScene()->activePlayerVehicle ? "in " : "early "; });
    CarDriver::Exited().Add([&] { events += "out "; });
    const auto driver = scene.At<CarDriver>("/Player");
    const auto spare = Instantiate(scene.At("/Car"))->Get<CarSeat>();

    // On foot there is nothing to get out of, so no event may come of it.
    driver->GetOut();
    driver->GetIn(scene.At<CarSeat>("/Car"));
    driver->GetIn(spare);
    DestroyNow(scene.At("/Car"));
    scene.RunFrames(1);
    driver->GetIn(spare);
    scene.Load("[]");
    EXPECT_EQ(events, "in out in out ");
}

TEST(TrafficCar, CrossingStreamsNeverLockUp)
{
    TestScene scene;
    // The square loops overlap by half and cross at (30, 60) and (60, 30).
    scene.Load(R"(
- {name: A, components: {TrafficLane: {isLoop: true, points: [[0, 0, 0], [0, 0, 60], [60, 0, 60], [60, 0, 0]]}}}
- {name: B, components: {TrafficLane: {isLoop: true, points: [[30, 0, 30], [30, 0, 90], [90, 0, 90], [90, 0, 30]]}}}
)");
    std::vector<Ref<TrafficCar>> cars;
    for (int index = 0; index < 14; ++index) {
        const Ref<Object> car = Object::Create("Car");
        car->SetLayer(Layers::Vehicle);
        car->SetPosition(Vec3(index * 7, 0, index * 37 % 90));
        car->Add<BoxCollider>()->SetSize({1.8f, 1.1f, 4.2f});
        car->Add<RigidBody>();
        cars.push_back(car->Add<TrafficCar>());
    }
    scene.RunSeconds(120);

    // Sized before the count is taken, so that the measuring itself allocates nothing.
    std::vector<float> driven(cars.size());
    const auto allocations = AllocationCount();
    for (int second = 0; second < 60; ++second) {
        scene.RunSeconds(1);
        // Speed is in km/h. Sampled once a second, it adds that second's metres: 36 km/h adds 10.
        for (auto [car, metres] : Paired(cars, driven))
            metres += car->speed / CarKit::KmhPerMetreASecond;
    }
    EXPECT_EQ(AllocationCount(), allocations);
    // The slowest car counts, so a single one stuck at a crossing fails the test.
    EXPECT_GT(*std::min_element(driven.begin(), driven.end()), 200);
}

}  // namespace
}  // namespace Quorvath
