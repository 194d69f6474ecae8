/*
 * Checks the spawner's bookkeeping: total, category and population counts, the chance values, herd
 * IDs, pools and placeholders must agree after each spawn, refusal and despawn. Requests come from
 * Town and go through Spawn, which places at once, or TrySpawn, which here yields a placeholder
 * that turns into an instance later. Chance values are shared state reached through Town::Chances.
 * Town::TakeChance holds one, and a refusal, a despawn or the end of a herd must free it exactly
 * once. ExpectChancesInBalance is the check that ties the tests together.
 */
#include "platform/reflect/reflect.h"
#include "spawner/areas/spawn_placeholder.h"
#include "spawner/data/i_spawnable.h"
#include "spawner/global/eldrith_global.h"
#include "spawner/pools/object_pool.h"
#include "spawner/spawned/spawnable.h"
#include "spawner/world/town.h"

namespace Quorvath {
namespace {

/// The chance values must always add up: every value is either free or held by exactly one live spawn or herd.
void ExpectChancesInBalance(const Town& town, std::uint32_t held)
{
    EXPECT_EQ(Town::Chances().HeldCount(), held);
    // The right side is read at the moment of the call, so a test that lowers the cap has to
    // restore it first.
    EXPECT_EQ(Town::Chances().FreeCount() + Town::Chances().HeldCount(),
              static_cast<std::uint32_t>(town.spawner->MaxSpawns()));
}

TEST(SpawnerWorld, StartsEmptyWithAChanceValueForEverySpawnItsCategoriesAllow)
{
    Town town;
    EXPECT_EQ(town.spawner->MaxSpawns(), 15);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
    EXPECT_EQ(Town::Chances().FreeCount(), 15u);
    EXPECT_EQ(town.spawner->PlayerTransform(), town.scene.At("/Player"));
    // Find gives a null pointer for a template without a pool. Falling back to -1 makes that a
    // failed comparison instead of a crash.
    EXPECT_EQ(
        town.pools->ObjectPools().Find(town.walker) ? (*town.pools->ObjectPools().Find(town.walker))->PoolCount() : -1,
        10);
}

TEST(SpawnerWorld, ASecondSpawnerStandsAside)
{
    Town town;
    const Ref<EldrithSpawner> second = town.scene.Add<EldrithSpawner>();
    town.scene.RunFrames(1);
    // The reference turns false because the second spawner is gone after one frame, while Instance
    // still points to the first.
    EXPECT_FALSE(second);
    EXPECT_EQ(EldrithSpawner::Instance, town.spawner);
}

TEST(SpawnerWorld, OperationsThatNothingCallsCanBeCalledByName)
{
    // Operations are looked up by name and number of arguments, which is why GetTerrainYPos stands
    // here twice: its two forms are separate operations.
    const struct {
        const char* type;
        const char* operation;
        std::size_t arguments;
    } cases[] = {
        {"EldrithSpawner", "Angle", 3},
        {"EldrithSpawner", "FetchNavMeshLink", 0},
        {"EldrithSpawner", "ReleaseNavMeshLink", 1},
        {"EldrithSpawner", "GetTerrainYPos", 1},
        {"EldrithSpawner", "GetTerrainYPos", 3},
        {"EldrithSpawner", "UpdateSpawnAreas", 1},
        {"EldrithSpawner", "Spawn", 4},
        {"PoolManager_Eldrith", "AddPoolItem", 5},
        {"PoolManager_Eldrith", "ClearPoolItems", 2},
        {"ObjectPool", "Fetch", 0},
        {"EldrithGlobal", "Spawn", 4},
        {"BiomeTerrain", "ElevationRange", 0},
        {"EldrithSpawnerDatabase", "RemoveProximitySpawn", 2},
    };
    Town town;
    for (const auto& [type, operation, arguments] : cases) {
        const Reflect::Type* found = Reflect::FindType(type);
        // Stops the test on a missing type, since the next line dereferences the pointer.
        ASSERT_TRUE(found) << type;
        EXPECT_TRUE(found->FindOperation(operation, arguments)) << type << '.' << operation;
    }

    // A rise of 1 over a distance of 1 is a slope of 45 degrees.
    std::vector<Reflect::Value> points;
    // Each Value is created with its type and then filled through its address. The address is used
    // before the next emplace_back, which may move the vector's elements.
    for (const Vec3& point : {Vec3(0, 3, 0), Vec3(0, 2, 0)})
        *static_cast<Vec3*>(points.emplace_back(Reflect::TypeOf<Vec3>()).Address()) = point;
    *static_cast<float*>(points.emplace_back(Reflect::TypeOf<float>()).Address()) = 1;
    // Starts at 0 so that a call which writes no result fails the check for 45.
    float angle = 0;
    Reflect::Call(*Reflect::TypeOf<EldrithSpawner>().FindOperation("Angle", 3), *town.spawner, points, &angle);
    EXPECT_NEAR(angle, 45, 1e-4f);
}

TEST(SpawnerWorld, SpawnCountsTheInstanceAndWritesItsContext)
{
    Town town;
    // The requested height is 3 but the instance ends up at 0, because Spawn takes the height from
    // the ground under the point.
    SpawnData request = Town::Request(town.walker, {20, 3, 5}, Town::TakeChance());
    request.spawnCategory = "";
    request.timeOfDay = "Dawn";
    const Ref<Object> instance = town.spawner->Spawn(request, false, true, true);
    ASSERT_TRUE(instance);

    EXPECT_TRUE(IsNear(instance->Position(), {20, 0, 5}));
    EXPECT_EQ(town.spawner->TotalSpawns(), 1);
    EXPECT_EQ(town.spawner->GetTotalSpawns("Default"), 1);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);
    const Ref<Spawnable> spawnable = instance->Get<Spawnable>();
    EXPECT_EQ(spawnable->GetSpawnPrefab(), town.walker);
    EXPECT_EQ(spawnable->GetSpawnCategory(), "Default");
    EXPECT_EQ(spawnable->GetTimeOfDaySpawned(), "Dawn");
    // The instance carries the number it was spawned with, and that value counts as held while it
    // lives.
    EXPECT_EQ(spawnable->GetRandomChance(), request.randomChance);
    ExpectChancesInBalance(town, 1);
}

TEST(SpawnerWorld, CapsRefuseOnlyAtTheirLimits)
{
    Town town;
    // Lowered to 2 so that two plain walkers fill the whole spawner and the third meets the global
    // cap.
    town.spawner->_maxSpawns = 2;
    ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));
    ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));

    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker), false, true, true));
    SpawnData uncounted = Town::Request(town.walker);
    // Such a spawn passes the global cap and leaves the total at 2, yet it still joins its
    // template's population, which becomes 3.
    uncounted.ignoreTotalSpawns = true;
    EXPECT_TRUE(town.spawner->Spawn(uncounted, false, true, true));
    EXPECT_EQ(town.spawner->TotalSpawns(), 2);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 3);
    // A population cap is reached only by a population that equals it; a template never spawned has reached none.
    for (const auto& [cap, reached] : {std::pair{3, true}, {4, false}, {2, false}}) {
        SpawnData capped = Town::Request(town.walker);
        capped.populationCap = cap;
        EXPECT_EQ(town.spawner->PopulationReached(capped), reached) << cap;
    }
    SpawnData statues = Town::Request(town.statue);
    statues.populationCap = 0;
    EXPECT_FALSE(town.spawner->PopulationReached(statues));

    // With 2 of 15 in use the global cap is out of the way, so the refusals that follow come from
    // the categories. Birds has no room even for a first spawn.
    town.spawner->_maxSpawns = 15;
    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Birds"), false, true, true));
    // Five walkers fill Animals and bring the total to 7, still well under 15, so the sixth is
    // stopped by the category alone.
    for (int spawned = 0; spawned < 5; ++spawned)
        ASSERT_TRUE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Animals"), false, true, true));
    EXPECT_FALSE(town.spawner->Spawn(Town::Request(town.walker, {}, 0, "Animals"), false, true, true));
    EXPECT_EQ(town.scene.CountLogged("Cannot spawn item in category Animals, total = 5, max = 5"), 1);
}

TEST(SpawnerWorld, EveryRefusalHandsTheChanceValueBackOnce)
{
    Town town;
    town.spawner->_maxSpawns = 15;
    // Each case gets a chance value, provokes one kind of refusal and returns whether something
    // was placed. It must undo any count or cap it changed, because the loop below checks the
    // totals after each case and goes on with the same town.
    const struct {
        const char* what;
        std::function<bool(Town&, std::uint32_t)> spawn;
    } cases[] = {
        {"a full category",
         [](Town& t, std::uint32_t chance) {
             // Raises Animals to its cap of 5 without placing anything, once here and four times
             // in the loop.
             t.spawner->IncTotalSpawns("Animals");
             for (int count = 1; count < 5; ++count)
                 t.spawner->IncTotalSpawns("Animals");
             const bool placed =
                 static_cast<bool>(t.spawner->Spawn(Town::Request(t.walker, {}, chance, "Animals"), false, true, true));
             for (int count = 0; count < 5; ++count)
                 t.spawner->DecTotalSpawns("Animals");
             return placed;
         }},
        {"the global cap",
         [](Town& t, std::uint32_t chance) {
             // A cap of 0 is full with no spawns at all. It goes back to 15 before returning, as
             // the balance check compares the values with the cap.
             t.spawner->_maxSpawns = 0;
             const bool placed =
                 static_cast<bool>(t.spawner->Spawn(Town::Request(t.walker, {}, chance), false, true, true));
             t.spawner->_maxSpawns = 15;
             return placed;
         }},
        {"no navigation mesh after its retries",
         [](Town& t, std::uint32_t chance) {
             // Sleepers need a navigation mesh and the scene has none. Several positions are
             // tried, but the value may go back only once, after the last.
             return static_cast<bool>(t.spawner->Spawn(Town::Request(t.sleeper, {}, chance), false, true, true));
         }},
        {"no spawnable on the instance",
         [](Town& t, std::uint32_t chance) {
             // The lack of a Spawnable shows only once an instance is out of its pool, so this
             // refusal has the instance to return as well as the value.
             return static_cast<bool>(t.spawner->Spawn(Town::Request(t.statue, {}, chance), false, true, true));
         }},
        {"a disabled entry",
         [](Town& t, std::uint32_t chance) {
             // From here on the cases go through Validate. The value travels in the entry, and a
             // failed validation has to free it just as a failed spawn does.
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             entry.disable = true;
             return t.Validate(entry);
         }},
        {"an entry without a template",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(nullptr, chance);
             return t.Validate(entry);
         }},
        {"a texture rule with no terrain",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             // Without terrain there is no texture to read, and the rule then counts as broken,
             // not as met.
             entry.textureRules.push_back({});
             return t.Validate(entry);
         }},
        {"a population at its cap",
         [](Town& t, std::uint32_t chance) {
             SpawnInfoData entry = Town::Entry(t.walker, chance);
             entry.populationCap = 0;
             t.spawner->PopulationAdd(t.walker);
             const bool placed = t.Validate(entry);
             // Takes back the population added above, so that it does not leak into the next case.
             t.spawner->PopulationSubtract(t.walker);
             return placed;
         }},
    };
    for (const auto& [what, spawn] : cases) {
        // A fresh value for each case. No value held afterwards shows that it came back, and the
        // fixed sum of free and held would expose one returned twice.
        const std::uint32_t chance = Town::TakeChance();
        EXPECT_FALSE(spawn(town, chance)) << what;
        ExpectChancesInBalance(town, 0);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0) << what;
        // The statue was taken from its pool and then rejected, so it must not stay in the
        // population either.
        EXPECT_EQ(town.spawner->GetPopulation(town.statue), 0) << what;
    }
    EXPECT_EQ(town.scene.CountLogged("Retrying nearby position."), 0) << "written only in debug mode";
    // Checked after all cases: a statue kept out by its refusal would leave 9.
    const Ref<ObjectPool> statues = *town.pools->ObjectPools().Find(town.statue);
    EXPECT_EQ(statues->PoolCount(), 10) << "an instance without a spawnable goes back to its pool";
}

TEST(SpawnerWorld, DespawnUncountsALiveInstanceOnceAndRefusesAnythingElse)
{
    Town town;
    const Ref<ObjectPool> walkers = *town.pools->ObjectPools().Find(town.walker);
    const Ref<Object> counted =
        town.spawner->Spawn(Town::Request(town.walker, {}, Town::TakeChance()), false, true, true);
    SpawnData uncountedRequest = Town::Request(town.walker);
    // The two walkers differ in this flag, so Despawn has to treat them differently: both leave
    // the population, but only the other one lowers the total.
    uncountedRequest.ignoreTotalSpawns = true;
    const Ref<Object> uncounted = town.spawner->Spawn(uncountedRequest, false, true, true);
    ASSERT_TRUE(counted && uncounted);

    town.spawner->Despawn(uncounted);
    EXPECT_EQ(town.spawner->TotalSpawns(), 1) << "an uncounted instance uncounts nothing";
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);

    town.spawner->Despawn(counted);
    // Both walkers are back, so the pool is full again. The figure is kept to show that a second
    // return does not add an instance twice.
    const int freeInstances = walkers->PoolCount();
    EXPECT_EQ(freeInstances, 10);
    // The last one back takes the template's population with it, so that not even a cap of 0 counts as reached.
    SpawnData uncapped = Town::Request(town.walker);
    uncapped.populationCap = 0;
    EXPECT_FALSE(town.spawner->PopulationReached(uncapped));
    for (const Ref<Object>& twice : {counted, uncounted}) {
        town.spawner->Despawn(twice);
        // Expecting 1 in both rounds relies on TakeErrors removing what it counts; otherwise the
        // second round would see 2.
        EXPECT_EQ(town.scene.TakeErrors("PoolManager could not despawn Walker because it is already back in its pool."),
                  1);
        EXPECT_EQ(walkers->PoolCount(), freeInstances);
        EXPECT_EQ(town.spawner->TotalSpawns(), 0);
        EXPECT_EQ(town.spawner->GetTotalSpawns("Default"), 0);
        EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
        ExpectChancesInBalance(town, 0);
    }

    // A copy made outside the pools has no pool to return to. Despawn logs an error and leaves it
    // active.
    const Ref<Object> placedByHand = Instantiate(town.walker);
    town.spawner->Despawn(placedByHand);
    EXPECT_EQ(town.scene.TakeErrors("PoolManager could not despawn Walker because it was not spawned through"), 1);
    EXPECT_TRUE(placedByHand->IsActive());
    const Ref<ObjectPool> statues = *town.pools->ObjectPools().Find(town.statue);
    // Comes straight from the pool manager, so the spawner has not counted it. It still belongs to
    // a pool and goes back there.
    town.spawner->Despawn(town.pools->Spawn(town.statue, {}, Quat(), nullptr, 1, 1, Vec3(1, 1, 1)));
    EXPECT_EQ(statues->PoolCount(), 10) << "a pooled instance without a spawnable goes back to its pool";
    // A plain scene object and null are both accepted and change nothing.
    town.spawner->Despawn(town.scene.At("/Ground"));
    town.spawner->Despawn(nullptr);
    EXPECT_TRUE(town.scene.At("/Ground")->IsActive());
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
}

TEST(SpawnerWorld, CountsAreNeverNegativeForACategoryNeverCounted)
{
    Town town;
    // Subtracting from a category or template that was not counted leaves 0, not -1, so a stray
    // subtraction cannot make room for an extra spawn later.
    town.spawner->DecTotalSpawns("Birds");
    EXPECT_EQ(town.spawner->GetTotalSpawns("Birds"), 0);
    town.spawner->PopulationSubtract(town.walker);
    town.spawner->PopulationSubtract(nullptr);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
}

TEST(SpawnerWorld, AHerdHoldsOneValueAndGivesItBackWithItsLastMember)
{
    Town town;
    const std::uint32_t herdChance = Town::TakeChance();
    // The herd's value is held from this call on, before any member exists.
    const std::uint32_t herdID = town.spawner->AddHerd(herdChance);
    EXPECT_EQ(herdID, 1u);

    // A member's own number is a plain roll; here it happens to equal a value that another spawn holds.
    const std::uint32_t held = Town::TakeChance();
    SpawnData member = Town::Request(town.walker, {}, held);
    member.herdID = herdID;
    const Ref<Object> first = town.spawner->Spawn(member, false, true, true);
    const Ref<Object> second = town.spawner->Spawn(member, false, true, true);
    member.spawnCategory = "Birds";
    // A refused member must free neither the herd's value nor the number it carries: the two live
    // members still need the first, and another spawn holds the second.
    EXPECT_FALSE(town.spawner->Spawn(member, false, true, true));
    ASSERT_TRUE(first && second);
    // The two are the herd's own value and the one in held; the members add none.
    ExpectChancesInBalance(town, 2);

    town.spawner->Despawn(first);
    ExpectChancesInBalance(town, 2);
    // The last member ends the herd. Its value is freed and its ID can be given out again, which
    // is why the next herd is 1 once more.
    town.spawner->Despawn(second);
    ExpectChancesInBalance(town, 1);
    EXPECT_TRUE(Town::Chances().IsHeld(held));
    EXPECT_EQ(town.spawner->AddHerd(Town::TakeChance()), 1u);

    // Closing a herd without members frees its value. The second call finds nothing to close and
    // must not free it again, so the one value left is held.
    town.spawner->CloseHerd(1);
    town.spawner->CloseHerd(1);
    ExpectChancesInBalance(town, 1);
    EXPECT_EQ(town.spawner->AddHerd(0), 1u) << "a herd with no member placed frees its ID";
    // Herd 1 is still open here, so the lowest free ID is 2.
    EXPECT_EQ(town.spawner->AddHerd(0), 2u);
}

TEST(SpawnerWorld, ADirectSpawnIsCountedOnceWhilePlaceholdersStandInForTheRest)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    // Spawn places at once even though the spawner is set to use placeholders; TrySpawn is the
    // call that honours the setting.
    const Ref<Object> boss = town.spawner->Spawn(Town::Request(town.walker), false, true, true);
    ASSERT_TRUE(boss);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);

    const Ref<Object> standIn = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(standIn);
    const Ref<SpawnPlaceholder> placeholder = standIn->Get<SpawnPlaceholder>();
    ASSERT_TRUE(placeholder);
    // The placeholder already counts in the population but not in the total, so it reserves its
    // place under the template's cap before it spawns.
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 2);
    EXPECT_EQ(town.spawner->TotalSpawns(), 1);

    // Turning raises the total from 1 to 2 and leaves the population at 2, because the instance
    // takes over the placeholder's share. Counting it anew would give 3.
    placeholder->SpawnInstance();
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 2);
    EXPECT_EQ(town.spawner->TotalSpawns(), 2);
    EXPECT_FALSE(standIn->IsActive());
    // The boss was requested without a chance value, so the one held is the placeholder's, now
    // passed on to its instance.
    ExpectChancesInBalance(town, 1);

    town.spawner->Despawn(boss);
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 1);
}

TEST(SpawnerWorld, APlaceholderWaitsWhileThereIsNoPlayer)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    const Ref<Object> player = town.spawner->PlayerTransform();
    const Ref<Object> standIn = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(standIn);
    // With no player there is no distance to judge by, so three seconds go by with the placeholder
    // neither dropped nor turned.
    town.spawner->SetPlayerTransform({});
    town.scene.RunSeconds(3);
    EXPECT_TRUE(standIn->IsActive());
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);

    // Back, and far away: it is dropped.
    player->SetPosition({1000, 0, 0});
    town.spawner->SetPlayerTransform(player);
    town.scene.RunSeconds(1.5);
    EXPECT_FALSE(standIn->IsActive());
    ExpectChancesInBalance(town, 0);
}

TEST(SpawnerWorld, APlaceholderThatNeverSpawnsGivesBackWhatItHeld)
{
    Town town("_delaySpawnsOnStart: 100000, _spawnOutsidePlayerFOV: true");
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);

    const Ref<Object> dropped = town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance()));
    ASSERT_TRUE(dropped);
    ExpectChancesInBalance(town, 1);
    // Releasing undoes both things a waiting placeholder holds: its share of the population and
    // its chance value.
    town.spawner->ReleasePlaceholder(dropped->Get<SpawnPlaceholder>());
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
    ExpectChancesInBalance(town, 0);

    // Refused when it turns: the category is full.
    const Ref<Object> refused =
        town.spawner->TrySpawn(Town::Request(town.walker, {30, 0, 0}, Town::TakeChance(), "Birds"));
    ASSERT_TRUE(refused);
    refused->Get<SpawnPlaceholder>()->SpawnInstance();
    EXPECT_EQ(town.spawner->GetPopulation(town.walker), 0);
    EXPECT_EQ(town.spawner->TotalSpawns(), 0);
    ExpectChancesInBalance(town, 0);
}

}  // namespace
}  // namespace Quorvath
