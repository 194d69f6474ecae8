/*
 * Runs a small city with a pooled world spawner and checks the components that lean on it: those
 * that hand back the dead, show purses, move the spawner's centre and burst sparks. Each test
 * builds its own SpawnerCity, adding the objects it needs, then calls the component directly and
 * reads the result from the spawner's population or from the objects. Time passes only through the
 * scene's RunFrames and RunSeconds, so delays are tested by stepping just short of them and just
 * beyond.
 */
#include "game/cash/cash_bubbles.h"
#include "game/cash/explosions.h"
#include "game/vehicles/despawn_on_death.h"
#include "game/vehicles/driving_listeners.h"
#include "platform/content/library.h"
#include "platform/kits/car/car_controller.h"
#include "platform/kits/car/car_driver.h"
#include "platform/kits/car/car_scene_manager.h"
#include "platform/kits/character/ai/ai_controller.h"
#include "spawner/data/spawn_data.h"
#include "spawner/pools/pool_manager_eldrith.h"
#include "spawner/world/eldrith_spawner.h"
#include "support/test_scene.h"

namespace Quorvath {
namespace {

/// The world spawner on "Eldrith Spawner" with pools of passers-by, who go home three seconds after they die and show
/// their purse five seconds after, and of sparks for burning cars.
class SpawnerCity {
public:
    // The objects text is a list of further root objects in the scene's own notation. It is passed
    // as an argument to the format call below, so its braces are written singly, while those of
    // the fixed text are doubled.
    explicit SpawnerCity(std::string_view objects = "")
    {
        scene.Provide(
            "templates/passer_by",
            "{name: Passer-by, components: {Spawnable: {_requiresNavMesh: false}, DespawnOnDeath: {delayTime: 3}, "
            "AiController: {}, EnableCashBubble: {cashBubble: Purse, timeToEnable: 5}}, children: [{name: "
            "Purse, active: false}]}");
        scene.Provide("templates/sparks", "{name: Sparks}");
        scene.Provide("templates/unpooled", "{name: Unpooled}");
        // The cap of one passer-by matches the request in SpawnPasserBy. With probability 0 here
        // and the long start delay of the spawner below, the populations counted in the tests come
        // from their own Spawn calls.
        scene.Provide("assets/city", R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Anytime, startTime: 0, endTime: 23.99}]
spawnCategories: [{categoryName: Default, maxSpawns: 4}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Anytime]
      values:
        - spawnInfoData:
            - {prefab: !asset templates/passer_by, populationCap: 1, probability: 0}
            - {prefab: !asset templates/sparks, populationCap: 2, probability: 0}
)");
        scene.Load(fmt::format(R"(
- {{name: Ground, position: [0, -0.5, 0], components: {{BoxCollider: {{size: [400, 1, 400]}}}}}}
- {{name: Player, tag: Player}}
- {{name: Clock, components: {{EldrithGameTime: {{}}}}}}
- {{name: Pools, components: {{PoolManager_Eldrith: {{}}}}}}
- {{name: City, components: {{BiomeTerrain: {{_biomeName: City}}}}}}
- {{name: ExplosionParticlesPool}}
- name: Eldrith Spawner
  components:
    EldrithSpawner: {{_EldrithSpawnerDatabase: !asset assets/city, _biomes: [/City], _delaySpawnsOnStart: 100000}}
{}
)",
                               objects));
        // The scene holds no weather system, so the error about it is expected and is taken out of
        // the log here.
        scene.TakeErrors("no weather system");
        scene.RunFrames(1);
        spawner = EldrithSpawner::Instance;
        passerBy = LoadAsset<Object>("templates/passer_by");
    }

    // Asks the spawner directly for one passer-by at a fixed place. The result can be null, so
    // callers assert it before use. With a cap of one, a second call succeeds only after the first
    // instance has gone back.
    Ref<Object> SpawnPasserBy()
    {
        SpawnData request;
        request.spawnPrefab = passerBy;
        request.spawnCategory = "Default";
        request.spawnPos = {20, 0, 0};
        request.populationCap = 1;
        request.timeOfDay = "Anytime";
        return spawner->Spawn(request, false, false, false);
    }

    TestScene scene;
    Ref<EldrithSpawner> spawner;
    Ref<Object> passerBy;
};

TEST(DespawnOnDeath, HandsTheDeadBackAfterItsDelay)
{
    // The bystander has the same component and delay but was loaded with the scene, so the spawner
    // does not know it.
    SpawnerCity city("- {name: Bystander, components: {DespawnOnDeath: {delayTime: 3}}}");
    const Ref<Object> instance = city.SpawnPasserBy();
    ASSERT_TRUE(instance);
    city.scene.RunFrames(1);
    instance->Get<DespawnOnDeath>()->DelayedDespawn();
    city.scene.At<DespawnOnDeath>("/Bystander")->DelayedDespawn();
    // 2.9 seconds lie just before the delay of 3, and the further 0.2 make 3.1, just past it.
    city.scene.RunSeconds(2.9);
    EXPECT_EQ(city.spawner->GetPopulation(city.passerBy), 1);
    city.scene.RunSeconds(0.2);
    EXPECT_EQ(city.spawner->GetPopulation(city.passerBy), 0);
    EXPECT_FALSE(instance->IsActive());
    // What the spawner did not place stays where it is.
    EXPECT_TRUE(city.scene.At("/Bystander")->IsActive());
}

TEST(DespawnOnDeath, APendingDespawnEndsWhenTheInstanceGoesBackToItsPool)
{
    SpawnerCity city;
    const Ref<Object> first = city.SpawnPasserBy();
    ASSERT_TRUE(first);
    city.scene.RunFrames(1);
    first->Get<DespawnOnDeath>()->DelayedDespawn();
    city.scene.RunSeconds(1);
    city.spawner->Despawn(first);
    city.scene.RunFrames(1);

    const Ref<Object> reused = city.SpawnPasserBy();
    // Only the same object could still carry the old timer, so with another one the rest of the
    // test would prove nothing.
    ASSERT_EQ(reused, first);
    // The old timer was set for 3 seconds and 1 had passed at the despawn. Four more reach about
    // 5, well past the moment when it would have taken the reused passer-by away.
    city.scene.RunSeconds(4);
    EXPECT_TRUE(reused->IsActive());
    EXPECT_EQ(city.spawner->GetPopulation(city.passerBy), 1);
}

TEST(EnableCashBubble, APendingBubbleEndsWhenTheInstanceGoesBackToItsPool)
{
    SpawnerCity city;
    const Ref<Object> first = city.SpawnPasserBy();
    ASSERT_TRUE(first);
    city.scene.RunFrames(1);
    // The blow kills the passer-by and so starts the 5 seconds to its purse, but the despawn comes
    // after 3, while the purse is still pending.
    first->Get<AiController>()->Hurt(1000);
    first->Get<DespawnOnDeath>()->DelayedDespawn();
    city.scene.RunSeconds(3.1);
    ASSERT_FALSE(first->IsActive());

    const Ref<Object> reused = city.SpawnPasserBy();
    ASSERT_EQ(reused, first);
    // The reused passer-by is alive again, so a purse showing up later could only stem from the
    // first death.
    reused->Get<AiController>()->ResetHealth();
    // 3.1 and 3 seconds make 6.1 since the death, past the 5 at which the purse would have shown.
    city.scene.RunSeconds(3);
    EXPECT_FALSE(reused->FindChild("Purse")->IsActiveSelf());
}

TEST(EldrithPlayerAssignRuntime, TheSpawnerCentresOnTheCarWhileThePlayerDrives)
{
    SpawnerCity city(R"(
- {name: Cars, components: {CarSceneManager: {}}}
- {name: Body, components: {CarDriver: {}}}
- name: Car
  components: {RigidBody: {}, BoxCollider: {}, Wheels: {front: [Front], rear: [Rear]}, CarController: {}, CarSeat: {}}
  children: [{name: Front}, {name: Rear}]
- name: Glue
  components:
    EldrithPlayerAssignRuntime: {carSceneManager: /Cars, eldrithSpawner: /Eldrith Spawner, playerTransform: /Body}
)");
    const auto driver = city.scene.At<CarDriver>("/Body");
    // Before anyone drives, the centre is the object tagged Player. After the drive it is the
    // glue's playerTransform, the body that got out, and not the tagged object again.
    EXPECT_EQ(city.spawner->PlayerTransform(), city.scene.At("/Player"));
    driver->GetIn(city.scene.At<CarSeat>("/Car"));
    EXPECT_EQ(city.spawner->PlayerTransform(), city.scene.At("/Car"));
    driver->GetOut();
    EXPECT_EQ(city.spawner->PlayerTransform(), city.scene.At("/Body"));
}

TEST(ExplosionParticles, ComeFromTheWorldSpawnersPoolsWhereTheCarIs)
{
    SpawnerCity city(R"(
- {name: Car, position: [5, 1, 7]}
- {name: Sparks, components: {ExplosionParticles: {thisVehicle: /Car, particles: !asset templates/sparks}}}
- {name: Smoke, components: {ExplosionParticles: {thisVehicle: /Car, particles: !asset templates/unpooled}}}
)");

    city.scene.At<ExplosionParticles>("/Sparks")->ExplosionParticlesOn();
    const Ref<Object> pool = FindByPath("/ExplosionParticlesPool");
    ASSERT_EQ(pool->ChildCount(), 1);
    // The sparks appear at the car's position, not at that of the object holding the component.
    EXPECT_TRUE(IsNear(pool->Child(0).Position(), {5, 1, 7}));
    EXPECT_TRUE(pool->Child(0).IsActive());

    city.scene.At<ExplosionParticles>("/Smoke")->ExplosionParticlesOn();
    // The template has no pool in the database, so the request logs one error and adds nothing to
    // the sparks already there.
    EXPECT_EQ(city.scene.TakeErrors("because it is not in any object pools."), 1);
    EXPECT_EQ(pool->ChildCount(), 1);
}

}  // namespace
}  // namespace Quorvath
