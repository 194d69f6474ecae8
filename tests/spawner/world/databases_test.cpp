/*
 * Builds a small scene through Town and checks how the spawner follows the region its player
 * stands in, whom it takes for that player, and how a spawn area limits what is placed.
 * WithHarbour adds a trigger region whose database, herd and variant come from the strings in
 * front of it. Where the start delay is 100000 seconds the spawn loop stays quiet, so counts
 * change only through explicit calls. The region test shortens the delay to 5 seconds and steps
 * the scene clock around it.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "spawner/areas/spawn_area.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/object_pool.h"
#include "spawner/world/assign_player.h"
#include "spawner/world/town.h"

namespace Quorvath {
namespace {

/// A second database, "harbour", for the region east of the town: walkers with a larger cap, owls spawned around them,
/// a herd of sleepers and a set of variants.
constexpr std::string_view Harbour = R"(
type: EldrithSpawnerDatabase
timeOfDayData: [{timeOfDayName: Anytime, startTime: 0, endTime: 23.99}]
spawnCategories: [{categoryName: Default, maxSpawns: 10}]
proximitySpawns:
  keys: [docker]
  values: [{proximitySpawns: [{spawnInfoData: {prefab: !asset templates/owl, populationCap: 4}}]}]
biomeSpawnData:
  - biomeName: City
    timeOfDaySpawns:
      keys: [Anytime]
      values:
        - spawnInfoData:
            - {prefab: !asset templates/walker, populationCap: 25, spawnGuid: docker, probability: 100}
            - {spawnType: Herd, herd: !asset assets/crew}
            - {spawnType: Variants, prefabVariants: [!asset templates/crate], populationCap: 3}
)";

// The cap of 6 is below the pool of 10 that the first test expects for the same template, so a
// pool sized from this herd alone fails there.
constexpr std::string_view Crew =
    "{type: SpawnerHerd, herdPrefabs: [{prefab: !asset templates/sleeper, populationCap: 6}]}";

// Region, database, herd and crate refer to each other by asset path, so a path changed in one
// string must be changed here too. The box is 100 wide around x = 300, which covers 250 to 350;
// the tests enter it by moving objects to its centre.
Town::Setup WithHarbour(std::string_view spawnerFields = "_delaySpawnsOnStart: 100000")
{
    return {.spawnerFields = spawnerFields,
            .objects = R"(
- name: Harbour
  position: [300, 0, 0]
  components: {BoxCollider: {size: [100, 20, 100], isTrigger: true}, SpawnRegion: {_database: !asset assets/harbour}}
)",
            .provided = {{"assets/harbour", std::string(Harbour)},
                         {"assets/crew", std::string(Crew)},
                         {"templates/crate", "{name: Crate}"}}};
}

// Counts the instances lying in the pool, not those that are out. A template without a pool gives
// -1, which keeps it distinct from a pool that is merely empty.
int PoolSize(const Town& town, const std::string& path)
{
    const Ref<Object> template_ = LoadAsset<Object>(path);
    const Ref<ObjectPool>* pool = town.pools->ObjectPools().Find(template_);
    return pool ? (*pool)->PoolCount() : -1;
}

TEST(SpawnerDatabases, EveryTemplateThatARegionCanSpawnHasOnePoolOfItsLargestCap)
{
    // The long start delay matters: an instance taken out by the loop would lower the counts
    // below.
    Town town(WithHarbour());
    // A plain Town gives walkers a pool of 10 and the harbour asks for 25. The larger cap wins; a
    // sum would give 35.
    EXPECT_EQ(PoolSize(town, "templates/walker"), 25);
    EXPECT_EQ(PoolSize(town, "templates/owl"), 4) << "the harbour's proximity spawns, though the town is active";
    EXPECT_EQ(PoolSize(town, "templates/sleeper"), 10);
    // The crate appears only in a list of variants, so the cap of the whole entry has to reach
    // each template in that list.
    EXPECT_EQ(PoolSize(town, "templates/crate"), 3);
    EXPECT_EQ(town.scene.At("/Harbour")->Layer(), Layers::IgnoreRaycast);
}

TEST(SpawnerDatabases, EnteringARegionSwitchesTheDatabaseAndRestartsTheLoop)
{
    Town town(WithHarbour("_delaySpawnsOnStart: 5, _clusterRange: 0"));
    const Ref<EldrithSpawnerDatabase> harbour = LoadAsset<EldrithSpawnerDatabase>("assets/harbour");
    const Ref<Object> player = town.scene.At("/Player");
    player->Add<BoxCollider>();
    // The region reacts to physics contact, so whoever enters needs a collider and a body. A
    // kinematic body is not moved by gravity or collisions and stays where SetPosition puts it.
    player->Add<RigidBody>([](RigidBody& body) { body.isKinematic = true; });

    // Has the same collider and body as the player, so a switch of database here could not be
    // blamed on missing physics.
    const Ref<Object> stranger = Object::Create("Stranger");
    stranger->Add<BoxCollider>();
    stranger->Add<RigidBody>([](RigidBody& body) { body.isKinematic = true; });
    stranger->SetPosition({300, 0, 0});
    town.scene.RunSeconds(1);
    EXPECT_EQ(town.spawner->Database(), town.database) << "only the player's tag switches";

    player->SetPosition({300, 0, 0});
    // One second has already passed, so this ends at 5.5 seconds. A loop still running since the
    // start would have passed its delay of 5; the restarted one has waited only 4.5.
    town.scene.RunSeconds(4.5);
    EXPECT_EQ(town.spawner->Database(), harbour);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0) << "the new loop waits its start delay";
    town.scene.RunSeconds(2);
    EXPECT_GT(town.spawner->TotalSpawns(), 0);
    // Owls placed around a walker count in the same category as the walkers. Sleepers and crates
    // are not in the sum, so one of them being counted would break the equality.
    EXPECT_EQ(town.Live(town.walker).size() + town.Live(town.owl).size(),
              static_cast<std::size_t>(town.spawner->GetTotalSpawns("Default")));
    EXPECT_FALSE(town.Live(town.owl).empty()) << "owls come with the dockers";
}

TEST(SpawnerDatabases, TheRegionsPlayerIsWhoeverAssignsHimself)
{
    Town town;
    const Ref<AssignPlayer> car = town.scene.Add<AssignPlayer>();
    town.scene.RunFrames(1);
    // The component hands its own object to the spawner once a frame has run, replacing the player
    // that Town set up.
    EXPECT_EQ(town.spawner->PlayerTransform(), Ref<Object>(car->Owner()));

    // The frame after Destroy lets the spawner go before the next component looks for it. That
    // component must then log its message instead of using a missing spawner.
    Destroy(Ref<Entity>(town.spawner->Owner()));
    town.scene.RunFrames(1);
    town.scene.Add<AssignPlayer>();
    town.scene.RunFrames(1);
    EXPECT_EQ(town.scene.CountLogged("AssignPlayer: Eldrith is not present in the scene."), 1);
}

TEST(SpawnerDatabases, SpawnAreasSuppressASquareAroundThemAndRefuseBeyondTheirMaximum)
{
    Town town("_delaySpawnsOnStart: 100000", R"(
- name: Market
  components: {SpawnArea: {_manualTrigger: true, _suppressBiomeSpawns: true, _suppressionRadius: 10, _maxSpawns: 10}}
)");
    town.scene.TakeErrors("does not exist in the Eldrith Spawner Database");
    town.scene.Add<EldrithGlobal>([](EldrithGlobal& global) { global._debugMode = true; });
    const Ref<SpawnArea> market = town.scene.At<SpawnArea>("/Market");
    ASSERT_EQ(town.spawner->SuppressionAreas().size(), 1u);
    // The point (9, 9) is about 12.7 from the centre, outside a circle of radius 10 but inside the
    // square of that half-width. Its height of 50 plays no part.
    EXPECT_TRUE(town.spawner->IsInSuppressionArea({9, 50, 9}));
    EXPECT_FALSE(town.spawner->IsInSuppressionArea({10.5f, 0, 0}));

    SpawnInfoData inside = Town::Entry(town.walker);
    EXPECT_FALSE(town.Validate(inside, {5, 0, 5}));
    EXPECT_EQ(town.scene.CountLogged("Failed to spawn Walker in suppression area."), 1);
    EXPECT_TRUE(town.Validate(inside, {5, 0, 5}, true)) << "an area's own spawns are not suppressed";

    // Dead spawns still use up the maximum: 6 + 4 reaches 10 and is refused, while 6 + 3 below
    // leaves room for one more.
    market->_totalSpawns = 6;
    market->_spawnsDead = 4;
    SpawnData request = Town::Request(town.walker, {5, 0, 5}, Town::TakeChance());
    request.spawnAreaGuid = market->GetGuid();
    EXPECT_FALSE(town.spawner->Spawn(request, false, true, true));
    EXPECT_EQ(town.scene.CountLogged("Failed to spawn Walker spawn area spawn max reached."), 1);
    EXPECT_EQ(Town::Chances().HeldCount(), 0u);

    market->_spawnsDead = 3;
    const Ref<Object> placed = town.spawner->Spawn(request, false, true, true);
    ASSERT_TRUE(placed);
    // An area's spawn is placed under the area's object and counted there, from 6 to 7, until
    // Despawn takes it off again.
    EXPECT_EQ(placed->Parent(), Ref<Object>(market->Owner()));
    EXPECT_EQ(market->_totalSpawns, 7);
    town.spawner->Despawn(placed);
    EXPECT_EQ(market->_totalSpawns, 6);
    EXPECT_EQ(town.spawner->GetSpawnAreaByGuid(market->GetGuid()), market);
    EXPECT_FALSE(town.spawner->GetSpawnAreaByGuid(""));
}

}  // namespace
}  // namespace Quorvath
